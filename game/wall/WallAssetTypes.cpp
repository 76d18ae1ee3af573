#include "game/wall/WallAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/wall/loot/ResourceView.h"

namespace durnhold {

void RegisterWallAssetTypes(engine::assets::AssetRegistry& registry)
{
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<ResourceView>();
}

} // namespace durnhold
