#pragma once
// The layout pass: from a canvas down, every active object's rectangle from its parent's (or from the
// layout group above it), fitted by its fitters, its labels laid out, its children placed by its own layout
// group. The whole pass runs every frame before drawing and raycasting; a rebuild of one branch can be asked
// for at once, so code that moves things sees where they land without waiting for the frame.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

class Canvas;
class RectTransform;

class LayoutRebuilder {
public:
    // Lays a canvas's tree out for its last fit.
    static void RebuildCanvas(Canvas& canvas);
    // Lays this branch out now, inside its parent's rectangle of the last layout; a branch that a layout
    // group arranges is laid out from that group.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);

    // The sizes an object's layout group or graphics ask for (the largest of them), in canvas units.
    static Vec2 PreferredSizeOf(SceneObject& object);
    static Vec2 MinSizeOf(SceneObject& object);

    // For layout groups: the active children that have a rectangle, in order; and placing one of them.
    static void LayoutChildren(const SceneObject& object, std::vector<RectTransform*>& out);
    static void Drive(RectTransform& child, const Rect& rect);

private:
    static void Place(SceneObject& object, const Rect& parent, float scale);
    static void Sizes(SceneObject& object, Vec2& min, Vec2& preferred);
};

} // namespace engine::ui
