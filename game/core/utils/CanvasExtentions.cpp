/*
 * Converts points through the canvas's world camera, and each conversion has its own result for
 * when there is none.
 */
#include "game/core/utils/CanvasExtentions.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace durnhold {

void CanvasExtentions::SetCameraToMain(engine::ui::Canvas& canvas) { canvas.SetWorldCamera(engine::Camera::Main()); }

engine::Vec2 CanvasExtentions::GetWorldPositionFromScreen(engine::ui::Canvas& canvas, engine::Vec2 screen)
{
    // The main camera stays set on the canvas after the call; it may be missing too, hence the
    // check below.
    if (!canvas.WorldCamera())
        SetCameraToMain(canvas);
    const engine::Camera* camera = canvas.WorldCamera();
    return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

engine::Vec2 CanvasExtentions::GetCanvasPositionFromWorld(const engine::ui::Canvas& canvas, engine::Rect canvasRect, engine::Vec2 world)
{
    const engine::Camera* camera = canvas.WorldCamera();
    if (!camera)
        return {};
    const engine::Vec2 v = camera->WorldToViewportPoint(world);
    const float w = canvasRect.width, h = canvasRect.height;
    // Viewport coordinates start at a corner, so half the size is subtracted: 0.75 across a width
    // of 800 gives 600 - 400 = 200.
    return {v.x * w - w / 2.0f, v.y * h - h / 2.0f};
}

} // namespace durnhold
