#pragma once
// Conversions between the screen, the scene and a canvas, for screen-space UI that follows scene objects.
#include "engine/core/Math.h"

namespace engine::ui {
class Canvas;
}

namespace durnhold {

class CanvasExtentions {
public:
    static void SetCameraToMain(engine::ui::Canvas& canvas);
    // A screen point (pixels from the bottom-left) as a scene point; a canvas without a camera takes the main one.
    // Without any camera the point comes back unchanged.
    static engine::Vec2 GetWorldPositionFromScreen(engine::ui::Canvas& canvas, engine::Vec2 screen);
    // A scene point as a position inside the canvas rectangle, measured from its centre. Without a camera: (0, 0).
    static engine::Vec2 GetCanvasPositionFromWorld(const engine::ui::Canvas& canvas, engine::Rect canvasRect, engine::Vec2 world);
};

} // namespace durnhold
