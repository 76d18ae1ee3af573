#pragma once
// The cells of one block type in a zone, with the health the branch gives them.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace durnhold {

struct BlockMetadata {
    std::string Name;                     // "Block" + (block index + 1)
    int Count = 0;                        // cells of this type
    std::vector<engine::Vec2Int> Positions; // in placement order
    int BlockHealth = 0;                  // HPBlock1..3 for the first three types, 0 beyond
};

} // namespace durnhold
