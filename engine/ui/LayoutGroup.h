#pragma once
// The base of components that place their children: padding inside their rectangle and where the children
// sit when they do not fill it. The layout pass asks them to arrange the active children that have a
// rectangle, and asks them their sizes when a parent group or a fitter needs them.
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/ui/Padding.h"
#include "engine/core/Math.h"
#include "engine/ui/Alignment.h"

namespace engine::ui {

class RectTransform;

class LayoutGroup : public Component {
public:
    Padding padding;
    Alignment ChildAlignment = Alignment::UpperLeft;

    // Sets the rectangles of its children inside its own; the layout pass calls it before placing them.
    virtual void Arrange(const Rect& rect) = 0;
    // What it needs to hold its children, padding included, in canvas units.
    virtual Vec2 PreferredSize() = 0;
    virtual Vec2 MinSize() = 0;

protected:
    template <class V>
    void DescribeLayoutGroup(V& v)
    {
        v("Padding", padding);
        v("ChildAlignment", ChildAlignment);
    }
};

} // namespace engine::ui
