#pragma once
// Places its children one after another along one axis, left to right or top to bottom, with spacing
// between them. Where it controls a child's size it gives the child its preferred size, shrunk toward the
// minimum when the room is short, and shares out the room left over among the children when it force-expands;
// otherwise the child keeps its own size and only its place is set. Across the axis a controlled child fills
// the room (force-expand) or takes its preferred size; the rest sit by the child alignment.
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0.0f; // canvas units between two children
    bool ChildControlWidth = true;
    bool ChildControlHeight = true;
    bool ChildForceExpandWidth = true;
    bool ChildForceExpandHeight = true;

    void Arrange(const Rect& rect) override;
    Vec2 PreferredSize() override;
    Vec2 MinSize() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}

    template <class V>
    void DescribeAxisGroup(V& v)
    {
        DescribeLayoutGroup(v);
        v("Spacing", Spacing);
        v("ChildControlWidth", ChildControlWidth);
        v("ChildControlHeight", ChildControlHeight);
        v("ChildForceExpandWidth", ChildForceExpandWidth);
        v("ChildForceExpandHeight", ChildForceExpandHeight);
    }

private:
    struct Sizes {
        float min = 0.0f, preferred = 0.0f;
    };
    Sizes ChildSizes(RectTransform& child, int axis, const Rect& rect) const;
    Vec2 Total(bool preferred);
    bool Controls(int axis) const { return axis == 0 ? ChildControlWidth : ChildControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight; }

    bool m_Vertical;
    std::vector<RectTransform*> m_Children; // reused by every pass
    std::vector<float> m_Slots;
};

} // namespace engine::ui
