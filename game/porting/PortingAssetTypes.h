#pragma once
// Registers the porting layer's components (the touch layer, the boot scene, the porting root and the
// start-run activity) with the template component registry, and the touch buttons' tap for designer calls.

namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterPortingAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
