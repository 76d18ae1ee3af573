/*
 * Adds the render types and the camera descriptions to the given registry, and one component type
 * to the main component registry.
 */
#include "game/core/camera/CameraAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/core/camera/ForceCameraRatio.h"
#include "engine/render/RenderAssetTypes.h"
#include "game/core/camera/PlayerCameraDescription.h"
#include "game/core/camera/PointCameraDescription.h"
#include "game/core/camera/ShakeCameraDescription.h"
#include "game/core/camera/SpiderCameraDescription.h"

namespace durnhold {

void RegisterCameraAssetTypes(engine::assets::AssetRegistry& registry)
{
    // Included here, so one call to this function brings in the render types too.
    engine::RegisterRenderAssetTypes(registry);
    registry.RegisterType<PlayerCameraDescription>();
    registry.RegisterType<SpiderCameraDescription>();
    registry.RegisterType<PointCameraDescription>();
    registry.RegisterType<ShakeCameraDescription>();
    // Goes to the shared registry, not to the one passed in.
    engine::templates::ComponentRegistry::Main().Register<ForceCameraAspect>();
}

} // namespace durnhold
