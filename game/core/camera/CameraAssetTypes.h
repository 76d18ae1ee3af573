#pragma once
// Registers the designer data of drawing, the camera and the tier backgrounds.
namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {
void RegisterCameraAssetTypes(engine::assets::AssetRegistry& registry);
}
