#pragma once
// One cave branch: its rooms chained into one grid, its zones, and the flags of its wow content. The cave
// branch writes broken blocks and the wow flags back while the run goes on.
#include <string>
#include <vector>

#include "engine/core/Grid.h"
#include "engine/core/Math.h"
#include "game/worldgen/metadata/RoomMetadata.h"
#include "game/worldgen/metadata/ZoneMetadata.h"

namespace durnhold {

class RoomSizeTag;

struct BiomeMetadata {
    int StartHeight = 0;                  // wall row of the grid's row 0
    std::string Name;                     // the biome's name; wow content is matched by it
    std::string WowLocationRelicName;     // empty when none
    std::vector<RoomMetadata> Rooms;      // chain order, left to right
    std::vector<ZoneMetadata> Zones;      // one per zone of the biome, in its order
    bool IsContainsWowLocation = false;
    bool IsContainsRelic = false;
    int RoomLocationIndex = -1;           // the wow room in the tier's list for this Name; -1 for none
    engine::Vec2Int Size;                 // combined size of the rooms
    RoomSizeTag* SizeTag = nullptr;
    engine::Grid Blocks;                  // Size.x + 1 columns, Size.y + 1 rows
    int EnterHeight = 0;                  // grid row of the entrance
    engine::Vec2Int ExitPos;              // grid cell of the last room's exit
    bool IsWowLocationOpened = false;     // run time
    bool IsPickupingWowLocationResource = false; // run time
};

} // namespace durnhold
