/*
 * Computes rectangles in one walk from parent to child. Place settles an object's own rectangle,
 * updates its graphics, lets its layout group arrange and then descends; LayoutChildren, Drive and
 * the size queries serve the groups during that walk. A shared pass number ties the steps
 * together: a driven rectangle or a measured size counts only while its stamp equals the current
 * number, so nothing has to be cleared between passes. Both entry points therefore raise the
 * number and set the scale before they call Place.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {
namespace {
// Starts at 1 because the stamps in RectTransform start at 0, so a rectangle that was never
// touched cannot pass for driven or measured.
unsigned long long s_Pass = 1; // every pass and every rebuild gets its own number
float s_Scale = 1.0f;          // the canvas scale of the pass running now

template <class T>
T* Usable(const UiParts& parts, T* c)
{
    return parts.Usable(c) ? c : nullptr;
}
} // namespace

void LayoutRebuilder::RebuildCanvas(Canvas& canvas)
{
    ++s_Pass;
    s_Scale = canvas.ScaleFactor();
    const Vec2 size = canvas.Size();
    Place(canvas.Owner(), {0.0f, 0.0f, size.x, size.y}, s_Scale);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect)
{
    SceneObject* start = &rect.Owner();
    // A child of a layout group is placed by the group: start there.
    while (start->Parent()) {
        // The climb ends at the first parent without a usable group or without a rectangle. For a
        // row inside a column inside a plain panel, a rebuild of a cell starts at the column.
        const UiParts& above = UiParts::Of(*start->Parent());
        if (!Usable(above, above.layout) || !above.rect)
            break;
        start = start->Parent();
    }
    const UiParts& parts = UiParts::Of(*start);
    RectTransform* own = parts.rect;
    ++s_Pass;
    // Reuses the scale stored by the last layout, or 1 when the start has no rectangle.
    s_Scale = own ? own->CanvasScale() : 1.0f;
    // A canvas's own rectangle is the canvas.
    if (const Canvas* canvas = parts.canvas) {
        const Vec2 size = canvas->Size();
        Place(*start, {0.0f, 0.0f, size.x, size.y}, s_Scale);
        return;
    }
    // Ancestors without a rectangle are skipped. With none at all the parent stays a zero
    // rectangle at the origin, so the anchors add nothing and the size is SizeDelta alone.
    Rect parent{};
    for (SceneObject* p = start->Parent(); p; p = p->Parent())
        if (const RectTransform* pr = UiParts::Of(*p).rect) {
            parent = pr->GetRect();
            break;
        }
    Place(*start, parent, s_Scale);
}

void LayoutRebuilder::LayoutChildren(const SceneObject& object, std::vector<RectTransform*>& out)
{
    out.clear();
    for (SceneObject* child : object.Children())
        if (child->ActiveSelf() && !child->IsDestroyed())
            if (RectTransform* r = UiParts::Of(*child).rect)
                out.push_back(r);
}

void LayoutRebuilder::Drive(RectTransform& child, const Rect& rect)
{
    // Only records the wish: Place reads it when the walk reaches the child, and only in the same
    // pass. The child's fitters and its own scale still apply on top.
    child.m_Rect = rect;
    child.m_DrivenPass = s_Pass;
}

void LayoutRebuilder::Sizes(SceneObject& object, Vec2& min, Vec2& preferred)
{
    const UiParts& parts = UiParts::Of(object);
    RectTransform* rt = parts.rect;
    // Asking for the minimum and then the preferred size measures an object once per pass. Objects
    // without a rectangle have nowhere to keep the result and are measured at each request.
    if (rt && rt->m_SizePass == s_Pass) {
        min = rt->m_MinSize;
        preferred = rt->m_PreferredSize;
        return;
    }
    // Measuring can come before Place reaches this object, so the scale is stored now; a graphic
    // that reads CanvasScale would otherwise get the last layout's.
    if (rt)
        rt->m_Scale = s_Scale;
    min = preferred = {};
    if (LayoutGroup* group = Usable(parts, parts.layout)) {
        min = group->MinSize();
        preferred = group->PreferredSize();
    }
    for (int i = 0; i < parts.graphicCount; ++i)
        if (const Graphic* g = Usable(parts, parts.graphics[i])) {
            const Vec2 p = g->PreferredSize(), m = g->MinSize();
            // The axes are taken separately: sizes of 80 x 20 and 50 x 40 give 80 x 40.
            preferred = {std::max(preferred.x, p.x), std::max(preferred.y, p.y)};
            min = {std::max(min.x, m.x), std::max(min.y, m.y)};
        }
    if (rt) {
        rt->m_SizePass = s_Pass;
        rt->m_MinSize = min;
        rt->m_PreferredSize = preferred;
    }
}

Vec2 LayoutRebuilder::PreferredSizeOf(SceneObject& object)
{
    Vec2 min, preferred;
    Sizes(object, min, preferred);
    return preferred;
}

Vec2 LayoutRebuilder::MinSizeOf(SceneObject& object)
{
    Vec2 min, preferred;
    Sizes(object, min, preferred);
    return min;
}

void LayoutRebuilder::Place(SceneObject& object, const Rect& parent, float scale)
{
    const UiParts& parts = UiParts::Of(object);
    Rect rect = parent;
    if (RectTransform* rt = parts.rect) {
        // A canvas's own rectangle is the canvas, whatever its fields say.
        if (parts.canvas)
            rect = parent;
        else
            rect = rt->m_DrivenPass == s_Pass ? rt->m_Rect : rt->RectIn(parent);
        // Fitters work on the rectangle chosen above, driven or its own. The aspect fitter comes
        // second, so it starts from the fitted size and has the last word.
        if (const auto* fitter = Usable(parts, parts.sizeFitter))
            rect = fitter->Fit(rect, *rt);
        if (const auto* aspect = Usable(parts, parts.aspectFitter))
            rect = aspect->Fit(rect, parent, *rt);
        // An object's own scale (a pressed button's shrink) scales its rectangle about the pivot, and with it
        // everything below; it takes no part in the layout of its siblings.
        if (const Vec2 s = object.LocalScale(); s.x != 1.0f || s.y != 1.0f) {
            // With x 100, width 200, pivot 0.5 and scale 0.5 the pivot is at 200, and the result
            // runs from 150 to 250.
            const Vec2 pivot{rect.x + rect.width * rt->Pivot.x, rect.y + rect.height * rt->Pivot.y};
            rect = {pivot.x - rect.width * rt->Pivot.x * s.x, pivot.y - rect.height * rt->Pivot.y * s.y, rect.width * s.x, rect.height * s.y};
        }
        rt->m_Rect = rect;
        rt->m_Scale = scale;
        rt->m_Placed = true;
        ++rt->m_PlacedCount;
        // The object stands at its pivot, in canvas units, so code that reads positions sees the layout.
        const Vec2 at{rect.x + rect.width * rt->Pivot.x, rect.y + rect.height * rt->Pivot.y};
        // Writes the position only when the layout's point moves, so a position set by other code
        // stays until then. The far-off initial value of m_PlacedAt makes the first placement
        // write.
        if (!(rt->m_PlacedAt == at)) {
            object.SetPosition(at);
            rt->m_PlacedAt = at;
        }
    }
    // Must follow the store of m_Rect, since a label's layout depends on the size of its
    // rectangle.
    for (int i = 0; i < parts.graphicCount; ++i)
        if (Graphic* g = Usable(parts, parts.graphics[i]))
            g->UpdateLayout();
    // Must run before the loop below, which consumes the rectangles the group drives.
    if (LayoutGroup* group = Usable(parts, parts.layout))
        group->Arrange(rect);
    for (SceneObject* child : object.Children())
        if (child->ActiveSelf() && !child->IsDestroyed())
            Place(*child, rect, scale);
}

} // namespace engine::ui
