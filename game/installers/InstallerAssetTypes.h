#pragma once
// Registers the installers that project and scene files name with a designer data registry.

namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterInstallerAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
