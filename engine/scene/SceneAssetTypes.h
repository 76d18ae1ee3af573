#pragma once
// Registers the scene file, build list and project context asset types with a designer data registry.

namespace engine::assets {
class AssetRegistry;
}

namespace engine {

void RegisterSceneAssetTypes(assets::AssetRegistry& registry);

} // namespace engine
