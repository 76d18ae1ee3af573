#pragma once
// Registers the input subsystem's designer data: the cursor's settings, the prompts' icon sets and the tips of
// the key-hint panel with their conditions.

namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterInputAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
