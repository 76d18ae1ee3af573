#pragma once
// Grows resource clusters: each first thickens its seed's ore, then spreads cell by cell, until the vein's
// OreQuantity is placed. One instance serves every resource vein of a zone; its tables are keyed by the
// veins' identity (LevelResourceData::Identity), so equal veins share the ore count.
#include <unordered_map>
#include <unordered_set>

#include "game/worldgen/settings/LevelResourceData.h"
#include "game/worldgen/veins/LevelCluster.h"

namespace durnhold {

class ResourcesLevelCluster : public LevelCluster<LevelResourceData> {
public:
    using LevelCluster::LevelCluster;

    // Ore placed so far, per vein.
    std::unordered_map<const void*, int> ResourcesCountInPreparedClusters;
    // Veins whose clusters are in the spreading stage.
    std::unordered_set<const void*> PreparedResources;

protected:
    void PrepareCreatedCluster(const LevelResourceData& vein, ClusterData& cluster) override;
    void ContinuePrepareCluster(ClusterData& cluster, const LevelResourceData& vein, const CellMask& available, int growthPass) override;
    bool CanPrepareClusters(const LevelResourceData& vein) override;

private:
    bool TrySpread(ClusterData& cluster, const LevelResourceData& vein, const CellMask& available, int& placed);
    static void AddOneOre(ClusterData& cluster, int max);
    bool AllAvailable(const engine::BoundsInt& box, const CellMask& available) const;
};

} // namespace durnhold
