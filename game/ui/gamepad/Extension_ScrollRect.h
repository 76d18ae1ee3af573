#pragma once
// How far a scroll view's content must move to show one of its elements: in the content's own units with a
// margin (dropdown lists), or in canvas units from the rectangles' corners (lists a pad walks through).
#include "engine/core/Math.h"

namespace engine::ui {
class RectTransform;
class ScrollRect;
} // namespace engine::ui

namespace durnhold {

class Extension_ScrollRect {
public:
    // Moves the content so that the child, measured from the content's top, lies inside the viewport.
    static void EnsureVisibility(engine::ui::ScrollRect& scrollRect, const engine::ui::RectTransform& child, float padding);
    // True when the child sticks out of the viewport; newScrollRectContentPosition is then where the content's
    // object must stand (else where it stands now). A child taller than the viewport gets both corrections.
    static bool IsShiftNeededToBeVisible(engine::ui::ScrollRect& scrollRect, const engine::ui::RectTransform& child,
                                         engine::Vec2& newScrollRectContentPosition);
    // Puts the content's object at a position in canvas units, through its anchored position (the layout places
    // objects from their rectangles).
    static void PlaceContent(engine::ui::ScrollRect& scrollRect, engine::Vec2 position);
};

} // namespace durnhold
