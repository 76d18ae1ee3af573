#pragma once
namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {
// Registers the designer data classes of the wall: world, tiers, biomes, rooms, zones, blocks, loot kinds.
void RegisterWorldgenAssetTypes(engine::assets::AssetRegistry& registry);
} // namespace durnhold
