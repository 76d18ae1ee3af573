#pragma once
// The base of everything a canvas draws: a colour (times a tint that a button's transition sets), whether it
// takes pointer raycasts, and its rectangle (the RectTransform on its object, else its parent's).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Padding.h"

namespace engine::ui {

class RectTransform;
struct UiDrawContext;

class Graphic : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool RaycastTarget = true;
    // Moves each edge of the area that takes raycasts inwards by this much, in canvas units : a negative padding makes a small control easier to hit with a finger.
    Padding RaycastPadding;
    // Its rectangle shrunk by the padding: the area a pointer hits.
    Rect RaycastRect() const;

    Color Tint() const { return m_Tint; }
    void SetTint(Color tint) { m_Tint = tint; }
    // color times tint.
    Color DrawnColor() const;

    // Its rectangle in canvas units from the last layout; empty outside a canvas.
    Rect GetRect() const;
    const RectTransform* Rectangle() const;

    // Sizes a layout group or a fitter may ask for, in canvas units.
    virtual Vec2 PreferredSize() const { return {}; }
    virtual Vec2 MinSize() const { return {}; }

    virtual void Draw(const UiDrawContext& context) const = 0;
    // Brings what it draws up to date with its rectangle; the layout pass calls it once placed.
    virtual void UpdateLayout() {}

protected:
    template <class V>
    void DescribeGraphic(V& v)
    {
        v("Color", color);
        v("RaycastTarget", RaycastTarget);
        v("RaycastPadding", RaycastPadding);
    }

private:
    Color m_Tint{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace engine::ui
