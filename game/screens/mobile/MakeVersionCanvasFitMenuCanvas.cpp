/*
 * Looks up the version canvas by name and switches it to camera rendering; nothing changes when
 * the object or its Canvas is absent.
 */
#include "game/screens/mobile/MakeVersionCanvasFitMenuCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace durnhold {

void MakeVersionCanvasFitMenuCanvas::Execute(engine::SceneManager& scenes)
{
    engine::SceneObject* version = scenes.FindObject(VersionCanvas);
    engine::ui::Canvas* canvas = version ? version->GetComponent<engine::ui::Canvas>() : nullptr;
    if (!canvas)
        return;
    canvas->RenderMode = engine::ui::CanvasRenderMode::ScreenSpaceCamera;
    engine::SceneObject* camera = scenes.FindObject(MainCamera);
    // The camera is passed as null when no MainCamera object or Camera component is found.
    canvas->SetWorldCamera(camera ? camera->GetComponent<engine::Camera>() : nullptr);
}

} // namespace durnhold
