/*
 * Ore is booked in two places at once: on the cluster (GeneratedOre and its per-cell
 * ResourceCount) and on the vein (ResourcesCountInPreparedClusters), and the vein's total decides
 * when growth ends. A new cluster books its minimum first, then each growth call adds at most one
 * unit to an existing cell or one new cell with its ore. PreparedResources switches a vein from
 * thickening to spreading, and nothing here switches it back. Every path that places ore has to
 * update both totals by the same amount, or the vein stops too early or too late.
 */
#include "game/worldgen/veins/ResourcesLevelCluster.h"

#include <algorithm>
#include <stdexcept>

namespace durnhold {
namespace {
constexpr int MaxBoxSteps = 9;     // box expansions tried for one added cell
constexpr int MaxSpreadPasses = 91; // walks of the box for one added cell

std::string Text(engine::Vec3Int v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")"; }
} // namespace

void ResourcesLevelCluster::PrepareCreatedCluster(const LevelResourceData& vein, ClusterData& cluster)
{
    const int min = vein.ResourcesCountInBlock.x, max = vein.ResourcesCountInBlock.y;
    // The same failure the first ore draw would raise, raised before any cluster of the vein is kept.
    if (max < min)
        throw std::out_of_range("Random range [" + std::to_string(min) + ", " + std::to_string(max) + ") is reversed");
    // This creates the vein's entry on first use, starting from 0. CanPrepareClusters treats a
    // vein without an entry as having nothing to grow, so the booking also opens the vein for
    // growth. It follows the range check so that a throw leaves the total untouched.
    ResourcesCountInPreparedClusters[vein.Identity()] += min;
    for (int& count : cluster.ResourceCount)
        if (count == 0)
            count = min;
    cluster.GeneratedOre = min;
}

bool ResourcesLevelCluster::CanPrepareClusters(const LevelResourceData& vein)
{
    auto it = ResourcesCountInPreparedClusters.find(vein.Identity());
    return it != ResourcesCountInPreparedClusters.end() && it->second < vein.OreQuantity;
}

// Fills cells in list order: the first one below max takes the unit, so later cells gain nothing
// until earlier ones are full. When all are full nothing changes, so callers check for room before
// they raise the totals.
void ResourcesLevelCluster::AddOneOre(ClusterData& cluster, int max)
{
    for (int& count : cluster.ResourceCount)
        if (count < max) {
            ++count;
            return;
        }
}

bool ResourcesLevelCluster::AllAvailable(const engine::BoundsInt& box, const CellMask& available) const
{
    // Both corners belong to the box, hence the inclusive loops. Only x and y are looked up; z
    // plays no part.
    const engine::Vec3Int lo = box.Min(), hi = box.Max();
    for (int x = lo.x; x <= hi.x; ++x)
        for (int y = lo.y; y <= hi.y; ++y)
            if (!available.Contains(x, y))
                return false;
    return true;
}

// Adds at most one cell per call and returns true once it is placed. The box may stay enlarged
// even when the call returns false.
bool ResourcesLevelCluster::TrySpread(ClusterData& cluster, const LevelResourceData& vein, const CellMask& available, int& placed)
{
    const int min = vein.ResourcesCountInBlock.x, max = vein.ResourcesCountInBlock.y;
    const long long target = static_cast<long long>(cluster.ResourcePosition.size()) + 1;
    for (int pass = 0; pass < MaxSpreadPasses; ++pass) {
        // The box grows only on the first pass, and only until it could hold one cell more than
        // the cluster has. A cluster of 4 cells needs a box of at least 5. An expansion that would
        // take in a single unavailable cell is dropped whole, which is why the walk below does not
        // test availability again.
        if (pass == 0)
            for (int step = 0; step < MaxBoxSteps && BoundsIntExtensions::CellCount(cluster.ClusterBounds) < target; ++step) {
                const engine::BoundsInt grown = BoundsIntExtensions::Expand(cluster.ClusterBounds, RandomStep());
                if (AllAvailable(grown, available))
                    cluster.ClusterBounds = grown;
            }
        const engine::Vec3Int lo = cluster.ClusterBounds.Min(), hi = cluster.ClusterBounds.Max();
        bool eligible = false;
        for (int x = lo.x; x <= hi.x; ++x)
            for (int y = lo.y; y <= hi.y; ++y) {
                if (InCluster(cluster, x, y) || !NextToCluster(cluster, x, y))
                    continue;
                eligible = true;
                if (!GetCanSetBlock(vein))
                    continue;
                // The draw is cut to what the vein still lacks: with OreQuantity 100 and 98
                // placed, a draw of 5 becomes 2. The inner max keeps the upper limit at 1 or more,
                // since std::clamp requires its low bound not to exceed its high one.
                const int n = std::clamp(Fresh().RangeChecked(min, max), 1, std::max(1, vein.OreQuantity - placed));
                AddCell(cluster, {x, y, 0}, n);
                cluster.GeneratedOre += n;
                placed += n;
                return true;
            }
        // Later passes walk the same box and draw only for cells next to the cluster: with none, a hemmed-in
        // cluster would repeat the same empty walk 90 times on every growth step.
        if (!eligible)
            return false;
    }
    return false;
}

void ResourcesLevelCluster::ContinuePrepareCluster(ClusterData& cluster, const LevelResourceData& vein, const CellMask& available,
                                                   int growthPass)
{
    const int min = vein.ResourcesCountInBlock.x, max = vein.ResourcesCountInBlock.y;
    // The reference stays valid while other veins are added, because a rehash of unordered_map
    // does not move its elements. TrySpread raises the vein's total through it.
    int& placed = ResourcesCountInPreparedClusters[vein.Identity()];
    if (vein.OreQuantity - placed <= 0)
        return;
    if (!available.Contains(cluster.ClusterBounds.position)) {
        Log::e(Text(cluster.ClusterBounds.position) + " not available!");
        return;
    }
    // The stage belongs to the vein, not to the cluster: once one cluster ends thickening, all
    // clusters of that vein spread.
    if (PreparedResources.count(vein.Identity())) {
        const long long capacity = static_cast<long long>(cluster.ResourcePosition.size()) * max;
        // A remainder below min tops up existing cells instead of opening a new one. With a range
        // of (3, 5), 18 of 20 placed and a cluster of two cells holding 8, 2 is below 3 and the
        // capacity of 10 leaves room, so one unit is added. A full cluster goes on to spread.
        if (vein.OreQuantity - placed < min && capacity >= static_cast<long long>(cluster.GeneratedOre) + 1) {
            AddOneOre(cluster, max);
            ++cluster.GeneratedOre;
            ++placed;
            return;
        }
        if (TrySpread(cluster, vein, available, placed))
            return;
    }
    // Thickening: less likely with every growth pass, so a vein soon starts spreading.
    const int span = max - min;
    float p = 1.0f;
    // With a range of (2, 6) the span is 4, so p is 0.75 on pass 1, 0.25 on pass 3 and 0 on pass
    // 4, which ends thickening for certain. A span of 0 would divide by zero, so it gets -1 and
    // ends thickening from pass 1 on.
    if (growthPass > 0)
        p = span == 0 ? -1.0f : (1.0f / static_cast<float>(span)) * (static_cast<float>(span) - static_cast<float>(growthPass));
    if (p <= 0.0f || static_cast<float>(Fresh().NextDouble()) > p) {
        PreparedResources.insert(vein.Identity());
        return;
    }
    if (Fresh().NextDouble() <= vein.SetResourceChance && cluster.GeneratedOre < max) {
        AddOneOre(cluster, max);
        ++cluster.GeneratedOre;
        ++placed;
    }
}

} // namespace durnhold
