#pragma once
namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {
// Registers the designer data classes of the core services with the registry.
void RegisterCoreAssetTypes(engine::assets::AssetRegistry& registry);
} // namespace durnhold
