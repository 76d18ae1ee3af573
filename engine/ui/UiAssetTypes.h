#pragma once
// Registers the user-interface asset types (fonts) with a designer data registry, and the user-interface
// components with the template component registry.

namespace engine::assets {
class AssetRegistry;
}

namespace engine::ui {

void RegisterUiAssetTypes(assets::AssetRegistry& registry);

} // namespace engine::ui
