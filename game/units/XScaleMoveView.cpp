/*
 * Compares the object's position with that of the previous step and negates one scale axis when
 * the direction no longer fits IsRight.
 */
#include "game/units/XScaleMoveView.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace durnhold {

void XScaleMoveView::Step()
{
    const engine::Vec2 position = Owner().Position();
    const float value = IsYAxis ? position.y : position.x;
    if (std::fabs(value - LastPosition) >= FlipDistance) {
        // From 2.00 to 1.98 with IsRight clear, the view flips and IsRight becomes set; further
        // steps down then leave it alone until a step up.
        if (value < LastPosition && !IsRight)
            Flip();
        if (value > LastPosition && IsRight)
            Flip();
    }
    LastPosition = value;
}

void XScaleMoveView::Flip()
{
    IsRight = !IsRight;
    engine::Vec2 scale = Owner().LocalScale();
    if (IsYAxis)
        scale.y = -scale.y;
    else
        scale.x = -scale.x;
    Owner().SetLocalScale(scale);
}

} // namespace durnhold
