#pragma once
// Registers the unit model's designer data and components.
namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterUnitsAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
