#pragma once
// One vein cluster, grown from its seed cell inside ClusterBounds. VeinData points at the vein record it was
// made for; that record must outlive the cluster (the zone generation holds its vein copies throughout).
#include <vector>

#include "engine/core/Math.h"

namespace durnhold {

class LevelVeinData;

struct ClusterData {
    int Id = 0;                                    // position among the clusters of one preparation
    engine::BoundsInt ClusterBounds;               // where the cluster may grow; starts as the seed, size 0
    std::vector<engine::Vec3Int> ResourcePosition; // the cluster's cells, seed first
    std::vector<int> ResourceCount;                // ore per cell, parallel to ResourcePosition
    const LevelVeinData* VeinData = nullptr;
    int GeneratedOre = 0;                          // resource clusters: ore placed
    int GeneratedBlocks = 0;                       // void clusters: cells added after the seed
};

} // namespace durnhold
