#pragma once
// Registers the wall's designer data and the components its templates may name.
namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterWallAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
