#pragma once
// Registers the wall runtime's designer data and scene components.
namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterWallAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
