/*
 * Converts between a rectangle and the anchors, pivot, position and size delta that describe it.
 * RectIn and SetRect undo each other for the same parent rectangle, so a change to one formula
 * needs its counterpart in the other.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"

namespace engine::ui {

void RectTransform::GetWorldCorners(Vec2 (&corners)[4]) const
{
    const Rect& r = m_Rect;
    corners[0] = {r.x, r.y};
    corners[1] = {r.x, r.y + r.height};
    corners[2] = {r.x + r.width, r.y + r.height};
    corners[3] = {r.x + r.width, r.y};
}

Rect RectTransform::RectIn(const Rect& parent) const
{
    const Vec2 aMin{parent.x + parent.width * AnchorMin.x, parent.y + parent.height * AnchorMin.y};
    const Vec2 aMax{parent.x + parent.width * AnchorMax.x, parent.y + parent.height * AnchorMax.y};
    const Vec2 size{aMax.x - aMin.x + SizeDelta.x, aMax.y - aMin.y + SizeDelta.y};
    // In a parent from 0 to 200, with anchors 0 and 1, pivot 0.5 and a size delta of -20, the
    // width is 180, the pivot lands at 100 and the left edge at 10.
    const Vec2 pivotAt{aMin.x + (aMax.x - aMin.x) * Pivot.x + AnchoredPosition.x, aMin.y + (aMax.y - aMin.y) * Pivot.y + AnchoredPosition.y};
    return {pivotAt.x - size.x * Pivot.x, pivotAt.y - size.y * Pivot.y, size.x, size.y};
}

void RectTransform::SetRect(const Rect& rect)
{
    Rect parent = m_Rect;
    if (const SceneObject* p = Owner().Parent())
        if (const auto* pr = p->GetComponent<RectTransform>())
            parent = pr->GetRect();
    const Vec2 aMin{parent.x + parent.width * AnchorMin.x, parent.y + parent.height * AnchorMin.y};
    const Vec2 aMax{parent.x + parent.width * AnchorMax.x, parent.y + parent.height * AnchorMax.y};
    SizeDelta = {rect.width - (aMax.x - aMin.x), rect.height - (aMax.y - aMin.y)};
    const Vec2 pivotAt{rect.x + rect.width * Pivot.x, rect.y + rect.height * Pivot.y};
    AnchoredPosition = {pivotAt.x - (aMin.x + (aMax.x - aMin.x) * Pivot.x), pivotAt.y - (aMin.y + (aMax.y - aMin.y) * Pivot.y)};
    // Stored at once so that GetRect answers with it before the next layout.
    m_Rect = rect;
}

bool RectTransform::Contains(Vec2 p) const
{
    // Edges count as inside, and nothing is inside before the first placement.
    return m_Placed && p.x >= m_Rect.x && p.x <= m_Rect.x + m_Rect.width && p.y >= m_Rect.y && p.y <= m_Rect.y + m_Rect.height;
}

} // namespace engine::ui
