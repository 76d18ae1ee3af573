/*
 * Growth is tracked per cluster Id in VoidsInCluster, where the first growth call turns a slot
 * from -1 to 0 and counts the cluster in m_Grown. CanPrepareClusters reads both to decide whether
 * another round is due, and ContinuePrepareCluster may add several cells in one call.
 */
#include "game/worldgen/veins/VoidLevelCluster.h"

namespace durnhold {

int& VoidLevelCluster::Added(int clusterId)
{
    // Ids need not start at 0: a first Id of 4 makes five slots, and slots 0 to 3 keep -1, which
    // CanPrepareClusters skips.
    if (clusterId >= static_cast<int>(VoidsInCluster.size()))
        VoidsInCluster.resize(static_cast<size_t>(clusterId) + 1, -1);
    int& added = VoidsInCluster.at(static_cast<size_t>(clusterId));
    if (added < 0) {
        added = 0;
        ++m_Grown;
    }
    return added;
}

bool VoidLevelCluster::CanPrepareClusters(const LevelVoidData& vein)
{
    // Drawn before the early return, so each call consumes a random number and checks the range.
    const int r = Random.RangeChecked(vein.CountInTheVein.x, vein.CountInTheVein.y - 1);
    if (m_Grown < vein.VeinsCount)
        return true;
    for (int added : VoidsInCluster)
        if (added >= 0 && added <= r)
            return true;
    return false;
}

void VoidLevelCluster::ContinuePrepareCluster(ClusterData& cluster, const LevelVoidData& vein, const CellMask& available, int)
{
    const int max = vein.CountInTheVein.y;
    int& added = Added(cluster.Id);
    if (added >= max)
        return;
    engine::Vec3Int lo = cluster.ClusterBounds.Min(), hi = cluster.ClusterBounds.Max();
    long long free = 0;
    for (int x = lo.x; x <= hi.x; ++x)
        for (int y = lo.y; y <= hi.y; ++y)
            free += available.Contains(x, y) ? 1 : 0;
    // The box widens only when the cluster has as many cells as the box has available ones. A step
    // of zero in x and y is drawn again, as it would not widen the box.
    if (static_cast<long long>(cluster.ResourcePosition.size()) >= free) {
        engine::Vec3Int step;
        do
            step = RandomStep();
        while (step.x == 0 && step.y == 0);
        cluster.ClusterBounds = BoundsIntExtensions::Expand(cluster.ClusterBounds, step);
        lo = cluster.ClusterBounds.Min();
        hi = cluster.ClusterBounds.Max();
    }
    for (int x = lo.x; x <= hi.x; ++x)
        for (int y = lo.y; y <= hi.y; ++y) {
            if (!Coin() || !NextToCluster(cluster, x, y))
                continue;
            // The seed is not in added, so the limit is max - 1: with a y of 8, 7 added cells and
            // the seed make 8.
            if (added >= max - 1)
                return;
            // Unlike the resource clusters, the box here is expanded without an availability
            // check, so each cell is tested on its own.
            if (InCluster(cluster, x, y) || !available.Contains(x, y))
                continue;
            AddCell(cluster, {x, y, 0}, 0);
            ++cluster.GeneratedBlocks;
            ++added;
        }
}

} // namespace durnhold
