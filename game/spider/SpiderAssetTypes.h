#pragma once
namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {
// Registers the designer data classes of the Spider, its turrets and the relic shop.
void RegisterSpiderAssetTypes(engine::assets::AssetRegistry& registry);
} // namespace durnhold
