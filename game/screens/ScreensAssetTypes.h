#pragma once
// Registers the HUD widgets, the game screens and their animation components with the template component
// registry, their designer data with an asset registry, and their entry points for designer calls.

namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterScreensAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
