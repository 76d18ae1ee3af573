#pragma once
// Registers the enemies' designer data: kinds, behaviour scripts, the generic executors for every value
// type steps hand over, the targets, and the enemy view components.
namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterEnemiesAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
