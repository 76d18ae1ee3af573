/*
 * Enters the wall's designer data classes into the registry the caller passes in, with one
 * RegisterType call per class. The list starts with small parts such as size tags, loot and tile
 * rules and ends with the biome, tier and world. The class is the template argument, so a class
 * added here also needs its header among the includes above.
 */
#include "game/worldgen/WorldgenAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"
#include "game/worldgen/settings/BiomeDescription.h"
#include "game/worldgen/settings/BlockDescription.h"
#include "game/worldgen/settings/LocationDescription.h"
#include "game/worldgen/settings/RoomDescription.h"
#include "game/worldgen/settings/RoomSizeTag.h"
#include "game/worldgen/settings/StoryLocationDescription.h"
#include "game/worldgen/settings/StoryLocationsHandler.h"
#include "game/worldgen/settings/TierDescription.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "game/worldgen/settings/ZoneDescription.h"
#include "game/worldgen/loot/DragSettings.h"
#include "game/worldgen/loot/ResourceSettings.h"
#include "game/worldgen/tiles/SiblingTileRule.h"

namespace durnhold {

void RegisterWorldgenAssetTypes(engine::assets::AssetRegistry& r)
{
    r.RegisterType<RoomSizeTag>();
    r.RegisterType<DraggingResourceDescription>();
    r.RegisterType<DraggingRelicDescription>();
    r.RegisterType<DragSettings>();
    r.RegisterType<ResourceSettings>();
    r.RegisterType<SiblingTileRule>();
    // BlockDescription and RoomDescription are followed by the classes for locations, zones and
    // biomes; a biome refers to its rooms and its zones by pointer.
    r.RegisterType<BlockDescription>();
    r.RegisterType<RoomDescription>();
    r.RegisterType<LocationDescription>();
    r.RegisterType<StoryLocationDescription>();
    r.RegisterType<StoryLocationsHandler>();
    r.RegisterType<ZoneDescription>();
    r.RegisterType<BiomeDescription>();
    r.RegisterType<TierDescription>();
    r.RegisterType<WorldDescription>();
}

} // namespace durnhold
