/*
 * Finds how far a scroll view's content must move vertically and moves it. EnsureVisibility does
 * both in one call; the other two split the job, so a caller can take a target from
 * IsShiftNeededToBeVisible and hand it to PlaceContent. Nothing is kept between calls.
 */
#include "game/ui/gamepad/Extension_ScrollRect.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace durnhold {

void Extension_ScrollRect::EnsureVisibility(engine::ui::ScrollRect& scrollRect, const engine::ui::RectTransform& child, float padding)
{
    engine::ui::RectTransform* content = scrollRect.Content();
    const engine::ui::RectTransform* viewport = scrollRect.Viewport();
    if (!content || !viewport)
        return;
    const float vh = viewport->GetRect().height;
    const engine::Vec2 c = content->AnchoredPosition;
    const float y = child.AnchoredPosition.y;
    const float h = child.GetRect().height;
    // The padded window in content coordinates, where y falls downwards: with a viewport 100 high,
    // the content at y 30 and a padding of 10 it runs from -40 to -120.
    const float top = -c.y - padding;
    const float bottom = -c.y - vh + padding;
    float delta = 0.0f;
    if (y > top)
        delta = top - y - h / 2.0f;
    // Assigned, not added: for a child that crosses both edges this shift replaces the first.
    if (y - h < bottom)
        delta = bottom - (y - h) - h / 2.0f;
    content->AnchoredPosition = {c.x, c.y + delta};
}

bool Extension_ScrollRect::IsShiftNeededToBeVisible(engine::ui::ScrollRect& scrollRect, const engine::ui::RectTransform& child,
                                                    engine::Vec2& newScrollRectContentPosition)
{
    engine::ui::RectTransform* content = scrollRect.Content();
    const engine::ui::RectTransform* viewport = scrollRect.Viewport();
    // This exit leaves newScrollRectContentPosition unwritten.
    if (!content || !viewport)
        return false;
    newScrollRectContentPosition = content->Owner().Position();
    engine::Vec2 v[4], k[4];
    viewport->GetWorldCorners(v);
    child.GetWorldCorners(k);
    const float vb = v[0].y, vt = v[1].y, cb = k[0].y, ct = k[1].y;
    // For a viewport from 0 to 100, a child from -20 to 30 raises the content by 20; one from -20
    // to 110 gets +20 and -10.
    bool result = cb < vb;
    if (cb < vb)
        newScrollRectContentPosition.y += vb - cb;
    if (ct > vt) {
        newScrollRectContentPosition.y += vt - ct;
        result = true;
    }
    return result;
}

void Extension_ScrollRect::PlaceContent(engine::ui::ScrollRect& scrollRect, engine::Vec2 position)
{
    engine::ui::RectTransform* content = scrollRect.Content();
    if (!content)
        return;
    content->AnchoredPosition += position - content->Owner().Position();
}

} // namespace durnhold
