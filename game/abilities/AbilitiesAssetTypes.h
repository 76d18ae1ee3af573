#pragma once

namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

// The hero's tools: their descriptions and scene components.
void RegisterAbilitiesAssetTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
