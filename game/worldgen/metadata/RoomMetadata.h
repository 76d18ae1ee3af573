#pragma once
// One room copied from a room description, with the enter and exit chosen for this copy.
#include <string>

#include "engine/core/Grid.h"
#include "engine/core/Math.h"

namespace durnhold {

struct RoomMetadata {
    std::string GridName;   // the description's Name; blank means no room
    engine::Grid Blocks;    // [column, row] cell codes
    engine::Vec2Int Min;
    engine::Vec2Int Max;
    engine::Vec2Int Size;
    engine::Vec3Int EnterPos; // room coordinates
    engine::Vec3Int ExitPos;
    bool IsReflect = false;
};

} // namespace durnhold
