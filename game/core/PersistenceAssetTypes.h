#pragma once
namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {
// Registers the designer data of saves, achievements and statistics with the registry.
void RegisterPersistenceAssetTypes(engine::assets::AssetRegistry& registry);
} // namespace durnhold
