/*
 * Sets the canvas up once, on creation, with the camera that is the main one at that moment; an
 * object without a Canvas is left alone.
 */
#include "game/ui/windows/components/CanvasScreenSpaceCamera.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace durnhold {

void CanvasScreenSpaceCamera::OnCreated()
{
    if (auto* canvas = Owner().GetComponent<engine::ui::Canvas>()) {
        canvas->RenderMode = engine::ui::CanvasRenderMode::ScreenSpaceCamera;
        canvas->SetWorldCamera(engine::Camera::Main());
    }
}

} // namespace durnhold
