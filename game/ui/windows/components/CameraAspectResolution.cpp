/*
 * Fit runs at start and on each update, and returns early unless the size differs from the last
 * one handled.
 */
#include "game/ui/windows/components/CameraAspectResolution.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace durnhold {

void CameraAspectResolution::OnStarted()
{
    Camera = Owner().GetComponent<engine::Camera>();
    Fit(engine::Screen::Width(), engine::Screen::Height());
}

void CameraAspectResolution::OnUpdate() { Fit(engine::Screen::Width(), engine::Screen::Height()); }

void CameraAspectResolution::Fit(int width, int height)
{
    engine::Camera* camera = Camera.Get();
    if (!camera || width <= 0 || height <= 0 || (width == ScreenSizeX && height == ScreenSizeY))
        return;
    // Screen aspect over target aspect: 2560x1080 gives about 1.33, so the viewport is 0.75 wide
    // and starts at 0.125; 1024x768 gives 0.75, so it is 0.75 high and starts at 0.125.
    const float r = (static_cast<float>(width) / static_cast<float>(height)) / TargetAspect;
    if (r >= 1.0f)
        camera->SetViewportRect({(1.0f - 1.0f / r) * 0.5f, 0.0f, 1.0f / r, 1.0f});
    else
        camera->SetViewportRect({0.0f, (1.0f - r) * 0.5f, 1.0f, r});
    ScreenSizeX = width;
    ScreenSizeY = height;
}

} // namespace durnhold
