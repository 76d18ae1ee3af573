#pragma once
// One cluster generator of a zone: seeds and grows one vein's clusters and appends them to the zone's list.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/worldgen/veins/ClusterData.h"

namespace durnhold {

class LevelVeinData;

class IZoneCluster {
public:
    virtual ~IZoneCluster() = default;
    virtual void Prepare(const std::vector<engine::Vec3Int>& cells, const LevelVeinData& vein, std::vector<ClusterData>& zoneClusters,
                         std::string_view zoneName) = 0;
};

} // namespace durnhold
