/*
 * Fits the designed resolution into the current screen each frame and hands the resulting
 * rectangle to the main camera, which is looked up once at start.
 */
#include "game/core/camera/ForceCameraRatio.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace durnhold {

void ForceCameraAspect::OnStarted()
{
    MainCamera = engine::Camera::Main();
    Rect = {0.5f, 0.5f, 0.0f, 0.0f};
}

bool ForceCameraAspect::ComputeRect(engine::Vec2 resolution, engine::Vec2 screen, engine::Vec2 center, engine::Rect& rect)
{
    if (!(screen.x > 0.0f) || !(screen.y > 0.0f) || !(resolution.x > 0.0f) || !(resolution.y > 0.0f))
        return false;
    const float rx = resolution.x / screen.x;
    const float ry = resolution.y / screen.y;
    // The larger ratio marks the side that fills the screen. For 1920x1080 on 1920x1200 the ratios
    // are 1 and 0.9, giving the rectangle (0, 0.05, 1, 0.9).
    const float m = std::max(rx, ry);
    if (!std::isfinite(m) || !(m > 0.0f))
        return false;
    rect = {center.x - rx / m * 0.5f, center.y - ry / m * 0.5f, rx / m, ry / m};
    return true;
}

bool ForceCameraAspect::UpdateViewport()
{
    ResViewport = {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
    if (!ComputeRect(Resolution, ResViewport, Center, Rect))
        return false;
    if (engine::Camera* camera = MainCamera.Get())
        camera->SetViewportRect(Rect);
    return true;
}

} // namespace durnhold
