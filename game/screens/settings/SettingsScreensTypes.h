#pragma once
// The settings screens' and phone layout's designer-data types and components.
namespace engine::assets {
class AssetRegistry;
}

namespace durnhold {

void RegisterSettingsScreensTypes(engine::assets::AssetRegistry& registry);

} // namespace durnhold
