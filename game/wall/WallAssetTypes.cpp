#include "game/wall/WallAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/wall/blockers/DungeonEntranceBlockerSetting.h"
#include "game/wall/border/CreateObjectTierBorder.h"
#include "game/wall/contacts/HubContactReceiver.h"
#include "game/wall/loot/ResourceView.h"
#include "game/wall/relics/RelicsSettings.h"
#include "game/wall/relics/ShopRelicsSettings.h"
#include "game/wall/scrap/Harvest.h"
#include "game/wall/scrap/LinkView.h"
#include "game/worldgen/debug/GizmosRender.h"

namespace durnhold {

void RegisterWallAssetTypes(engine::assets::AssetRegistry& registry)
{
    registry.RegisterType<RelicsSettings>();
    registry.RegisterType<ShopRelicsSettings>();
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<ResourceView>();
    // The game scene's debug-shape store lives with the playfield that fills it.
    components.Register<GizmosRender>();
    components.Register<CreateObjectTierBorder>();
    registry.RegisterType<DungeonEntranceBlockerSetting>();
    components.Register<Harvest>();
    components.Register<LinkView>();
    // Where hits on objects other than units land (the Spider's hull).
    components.Register<HubContactReceiver>();
}

} // namespace durnhold
