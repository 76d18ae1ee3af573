#pragma once
// The void cells of a zone, without duplicates.
#include <vector>

#include "engine/core/Math.h"

namespace durnhold {

struct VoidMetadata {
    int Count = 0;
    std::vector<engine::Vec2Int> Positions;
};

} // namespace durnhold
