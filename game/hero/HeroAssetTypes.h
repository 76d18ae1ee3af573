#pragma once
// Registers the hero's and the talent tree's designer data and components.
namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterHeroAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
