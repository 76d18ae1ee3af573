#pragma once
// Lets designer data name the drawing assets: sprites (with their picture sidecars) and animator controllers.
namespace engine::assets {
class AssetRegistry;
}

namespace engine {
void RegisterRenderAssetTypes(assets::AssetRegistry& registry);
}
