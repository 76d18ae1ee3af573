#pragma once
// Registers the tutorial's designer data (settings, tutorials, messages, every step and test kind) and its
// components.
namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterTutorialAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
