/*
 * Keeps no scroll position of its own: it is derived from the content's AnchoredPosition and the
 * room by which the content exceeds the viewport. The paths are resolved at each call, so replaced
 * objects are picked up. The setters change only that field; the content's rectangle follows at
 * the next layout.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
RectTransform* RectAt(SceneObject& from, const std::string& path)
{
    SceneObject* o = PersistentCall::Resolve(from, path);
    return o ? o->GetComponent<RectTransform>() : nullptr;
}
// Infinity becomes 0 as well, not 1.
float Finite01(float value) { return std::isfinite(value) ? Clamp01(value) : 0.0f; }
} // namespace

RectTransform* ScrollRect::Content() const { return RectAt(Owner(), ContentPath); }
RectTransform* ScrollRect::Viewport() const { return RectAt(Owner(), ViewportPath); }

Vec2 ScrollRect::Range() const
{
    const RectTransform* content = Content();
    const RectTransform* viewport = Viewport();
    if (!content || !viewport)
        return {};
    const Rect c = content->GetRect(), v = viewport->GetRect();
    return {std::max(0.0f, c.width - v.width), std::max(0.0f, c.height - v.height)};
}

float ScrollRect::VerticalNormalizedPosition() const
{
    const RectTransform* content = Content();
    const float range = Range().y;
    if (!content || !(range > 0.0f))
        return 0.0f;
    // With content 500 high and a viewport of 200 the range is 300: an offset of 0 gives 1, 75
    // gives 0.75 and 300 gives 0.
    return 1.0f - content->AnchoredPosition.y / range;
}

float ScrollRect::HorizontalNormalizedPosition() const
{
    const RectTransform* content = Content();
    const float range = Range().x;
    if (!content || !(range > 0.0f))
        return 0.0f;
    // Negated because the content moves left, to negative x, to show its right side.
    return -content->AnchoredPosition.x / range;
}

void ScrollRect::SetVerticalNormalizedPosition(float value)
{
    RectTransform* content = Content();
    if (!content)
        return;
    const float y = (1.0f - Finite01(value)) * Range().y;
    // An unchanged position raises nothing, so a listener that sets the same value again ends
    // here.
    if (content->AnchoredPosition.y == y)
        return;
    content->AnchoredPosition.y = y;
    OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float value)
{
    RectTransform* content = Content();
    if (!content)
        return;
    const float x = -Finite01(value) * Range().x;
    if (content->AnchoredPosition.x == x)
        return;
    content->AnchoredPosition.x = x;
    OnValueChanged.Raise(NormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vec2 value)
{
    // Can raise two events when both axes change; the first still carries the old vertical
    // position.
    SetHorizontalNormalizedPosition(value.x);
    SetVerticalNormalizedPosition(value.y);
}

} // namespace engine::ui
