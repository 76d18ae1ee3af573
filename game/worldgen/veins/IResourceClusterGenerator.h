#pragma once
// Lays veins into zones: each Prepare seeds and grows one vein's clusters over the zone's cells and adds them
// to the zone's cluster list, which the zone generator then reads.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/worldgen/veins/ClusterData.h"

namespace durnhold {

class LevelResourceData;
class LevelVoidData;
class ZoneDescription;

class IResourceClusterGenerator {
public:
    virtual ~IResourceClusterGenerator() = default;

    // All clusters made for the zone so far, voids and resources, in creation order; empty for a zone never
    // prepared.
    virtual const std::vector<ClusterData>& operator[](const ZoneDescription* zone) const = 0;

    // The vein record must outlive the generator: its clusters point at it.
    virtual void Prepare(const std::vector<engine::Vec3Int>& cells, const LevelResourceData& vein, const ZoneDescription* zone,
                         std::string_view zoneName) = 0;
    virtual void Prepare(const std::vector<engine::Vec3Int>& cells, const LevelVoidData& vein, const ZoneDescription* zone,
                         std::string_view zoneName) = 0;
};

} // namespace durnhold
