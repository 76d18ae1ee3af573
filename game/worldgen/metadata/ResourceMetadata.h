#pragma once
// The ore of one resource in a zone, cell by cell.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace durnhold {

class ResourceTag;

struct ResourceMetadata {
    std::string Name;                      // "BaseRes" or "RareRes"
    ResourceTag* Tag = nullptr;            // set only when the zone has that vein
    int Count = 0;                         // ore generated, over all clusters
    std::vector<engine::Vec2Int> Positions; // cells holding the resource; empty when none was generated
    std::vector<int> PosCounts;            // ore per cell, parallel to Positions
};

} // namespace durnhold
