#pragma once
// Registers the user interface's settings asset types with a designer data registry.

namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterUiSettingsAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
