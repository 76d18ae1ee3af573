#pragma once
// Registers the template asset type with a designer data registry.

namespace engine::assets {
class AssetRegistry;
}

namespace engine::templates {

void RegisterTemplateAssetTypes(assets::AssetRegistry& registry);

} // namespace engine::templates
