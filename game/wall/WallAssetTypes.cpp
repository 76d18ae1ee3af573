#include "game/wall/WallAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/templates/ComponentRegistry.h"
#include "game/worldgen/debug/GizmosRender.h"

namespace durnhold {

void RegisterWallAssetTypes(engine::assets::AssetRegistry&)
{
    auto& components = engine::templates::ComponentRegistry::Main();
    // The game scene's debug-shape store lives with the playfield that fills it.
    components.Register<GizmosRender>();
}

} // namespace durnhold
