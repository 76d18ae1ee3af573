#include "game/wall/WallAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/wall/loot/ResourceView.h"
#include "game/wall/relics/RelicsSettings.h"
#include "game/wall/relics/ShopRelicsSettings.h"

namespace durnhold {

void RegisterWallAssetTypes(engine::assets::AssetRegistry& registry)
{
    registry.RegisterType<RelicsSettings>();
    registry.RegisterType<ShopRelicsSettings>();
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<ResourceView>();
}

} // namespace durnhold
