#pragma once
namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {
// Registers every designer data class of the game, subsystem by subsystem.
void RegisterGameAssetTypes(engine::assets::AssetRegistry& registry);
} // namespace durnhold
