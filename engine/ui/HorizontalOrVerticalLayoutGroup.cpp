/*
 * Measures and places a group's children along a main axis (0 is x, 1 is y) and across it. Total
 * adds the children's sizes along the main axis and takes the largest across it, while Arrange
 * divides a given rectangle into slots and drives each child into its place. Both refill
 * m_Children first and take sizes from ChildSizes, so measuring and arranging follow the same
 * control flags.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {
namespace {
float Along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
float SizeAlong(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
} // namespace

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, const Rect& rect) const
{
    // A child that is not controlled reports one size as both minimum and preferred, so the
    // shrinking in Arrange leaves its slot alone.
    if (!Controls(axis)) {
        const float own = SizeAlong(child.RectIn(rect), axis);
        return {own, own};
    }
    const float min = Along(LayoutRebuilder::MinSizeOf(child.Owner()), axis);
    // Preferred is raised to at least the minimum, so Arrange never interpolates towards a smaller
    // size.
    return {min, std::max(min, Along(LayoutRebuilder::PreferredSizeOf(child.Owner()), axis))};
}

Vec2 HorizontalOrVerticalLayoutGroup::Total(bool preferred)
{
    LayoutRebuilder::LayoutChildren(Owner(), m_Children);
    const RectTransform* own = UiParts::Of(Owner()).rect;
    const Rect rect = own ? own->GetRect() : Rect{};
    const int main = m_Vertical ? 1 : 0;
    float sums[2] = {0.0f, 0.0f};
    for (RectTransform* child : m_Children)
        for (int axis = 0; axis < 2; ++axis) {
            const Sizes s = ChildSizes(*child, axis, rect);
            const float v = preferred ? s.preferred : s.min;
            sums[axis] = axis == main ? sums[axis] + v : std::max(sums[axis], v);
        }
    // There is one gap fewer than there are children; without the check, size() - 1 would wrap
    // round for an empty group because it is unsigned.
    if (!m_Children.empty())
        sums[main] += Spacing * static_cast<float>(m_Children.size() - 1);
    return {sums[0] + padding.Left + padding.Right, sums[1] + padding.Top + padding.Bottom};
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() { return Total(true); }
Vec2 HorizontalOrVerticalLayoutGroup::MinSize() { return Total(false); }

void HorizontalOrVerticalLayoutGroup::Arrange(const Rect& rect)
{
    LayoutRebuilder::LayoutChildren(Owner(), m_Children);
    const size_t n = m_Children.size();
    if (n == 0)
        return;
    const int main = m_Vertical ? 1 : 0, cross = 1 - main;
    const float innerMain = SizeAlong(rect, main) - (m_Vertical ? padding.Top + padding.Bottom : padding.Left + padding.Right);
    const float innerCross = SizeAlong(rect, cross) - (m_Vertical ? padding.Left + padding.Right : padding.Top + padding.Bottom);
    // Fractions of the free room before a child: 0 at the left or top, 1 at the right or bottom.
    const float mainAlign = m_Vertical ? VerticalFraction(ChildAlignment) : HorizontalFraction(ChildAlignment);
    const float crossAlign = m_Vertical ? HorizontalFraction(ChildAlignment) : VerticalFraction(ChildAlignment);

    float sumMin = 0.0f, sumPreferred = 0.0f;
    // Holds a minimum and preferred pair per child, at 2 * i and 2 * i + 1, so the second loop
    // need not measure the main axis again.
    m_Slots.resize(2 * n);
    for (size_t i = 0; i < n; ++i) {
        const Sizes s = ChildSizes(*m_Children[i], main, rect);
        m_Slots[2 * i] = s.min;
        m_Slots[2 * i + 1] = s.preferred;
        sumMin += s.min;
        sumPreferred += s.preferred;
    }
    const float room = innerMain - Spacing * static_cast<float>(n - 1);
    const bool expand = Expands(main);
    float lead = 0.0f, extra = 0.0f, t = 1.0f;
    // Spare room goes either into every slot (extra) or before the first child (lead), not both.
    if (room >= sumPreferred) {
        if (expand)
            extra = (room - sumPreferred) / static_cast<float>(n);
        else
            lead = (room - sumPreferred) * mainAlign;
    } else if (sumPreferred > sumMin) {
        // Two children of minimum 50 and preferred 100 in a room of 150: t = (150 - 100) / (200 -
        // 100) = 0.5, so each slot is 75.
        t = std::clamp((room - sumMin) / (sumPreferred - sumMin), 0.0f, 1.0f);
    } else {
        // Nothing can shrink here, and the division above would be by zero; the slots stay at
        // their minimum and run past the end.
        t = 0.0f;
    }

    float along = lead;
    for (size_t i = 0; i < n; ++i) {
        RectTransform& child = *m_Children[i];
        const Rect natural = child.RectIn(rect);
        const float slot = m_Slots[2 * i] + (m_Slots[2 * i + 1] - m_Slots[2 * i]) * t + extra;
        const float mainSize = Controls(main) ? slot : SizeAlong(natural, main);
        // A child that keeps its own size is aligned inside its slot: 50 wide in a slot of 70,
        // centred, it starts 10 further on.
        const float mainAt = along + (slot - mainSize) * mainAlign;

        float crossSize = SizeAlong(natural, cross);
        if (Controls(cross)) {
            const Sizes s = ChildSizes(child, cross, rect);
            // The minimum is applied last, so it wins even where the child then sticks out of the
            // group.
            crossSize = std::max(s.min, Expands(cross) ? innerCross : std::min(innerCross, s.preferred));
        }
        const float crossAt = (innerCross - crossSize) * crossAlign;

        Rect placed;
        if (m_Vertical) {
            placed.width = crossSize;
            placed.height = mainSize;
            placed.x = rect.x + padding.Left + crossAt;
            // mainAt counts down from the top while y grows upwards, so the child's height comes
            // off too to reach its bottom edge.
            placed.y = rect.y + rect.height - padding.Top - mainAt - mainSize;
        } else {
            placed.width = mainSize;
            placed.height = crossSize;
            placed.x = rect.x + padding.Left + mainAt;
            placed.y = rect.y + rect.height - padding.Top - crossAt - crossSize;
        }
        LayoutRebuilder::Drive(child, placed);
        along += slot + Spacing;
    }
}

} // namespace engine::ui
