#pragma once
// One tier of the wall as generated: its rows, its branches in layout order and its story rooms.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "game/worldgen/metadata/StoryRoomMetadata.h"

namespace durnhold {

struct TierMetadata {
    std::string Name;
    engine::Vec2Int Borders;           // x the lowest row, y the highest
    std::vector<BiomeMetadata> Biomes; // from the starting border outwards; never empty when finished
    std::vector<StoryRoomMetadata> Rooms;
    bool ToDown = false;               // laid from the upper border downwards
};

} // namespace durnhold
