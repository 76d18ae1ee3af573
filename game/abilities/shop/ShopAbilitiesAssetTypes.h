#pragma once
// Registers the designer-data types of the Spider's shop abilities.
namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterShopAbilitiesAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
