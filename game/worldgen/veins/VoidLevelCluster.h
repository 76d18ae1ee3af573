#pragma once
// Grows void clusters: each spreads to a random size within the vein's CountInTheVein, seed included.
#include <vector>

#include "game/worldgen/settings/LevelVoidData.h"
#include "game/worldgen/veins/LevelCluster.h"

namespace durnhold {

class VoidLevelCluster : public LevelCluster<LevelVoidData> {
public:
    using LevelCluster::LevelCluster;

    // Cells added after the seed, by cluster Id; -1 for a cluster not yet grown.
    std::vector<int> VoidsInCluster;

protected:
    void PrepareCreatedCluster(const LevelVoidData& vein, ClusterData& cluster) override {}
    void ContinuePrepareCluster(ClusterData& cluster, const LevelVoidData& vein, const CellMask& available, int growthPass) override;
    // Draws r from [x, y - 1) of CountInTheVein (a reversed range fails the vein): true while a cluster has
    // not grown yet or one has added at most r cells.
    bool CanPrepareClusters(const LevelVoidData& vein) override;

private:
    int& Added(int clusterId);
    int m_Grown = 0;
};

} // namespace durnhold
