/*
 * Runs the vein generators on small rectangular zones and checks the clusters they leave behind.
 * Each test builds cells and vein records with the helpers, passes them to Prepare once per vein,
 * and then reads the zone's clusters back from the generator, where those of all veins lie in one
 * list. The first cell of a cluster is its seed, and the distance between veins is measured from
 * seed to seed. Generators get fixed random seeds, so results are repeatable; a failing vein is
 * expected to log one error and leave the others intact.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>
#include <vector>

#include "engine/log/Log.h"
#include "game/worldgen/settings/ZoneDescription.h"
#include "game/worldgen/veins/ClusterGeneratorVisitor.h"
#include "game/worldgen/veins/VoidLevelCluster.h"

namespace durnhold {
namespace {

using engine::Vec3Int;

// Lists the cells column by column, from the lowest row up, with z at 0. Block(0, 0, 13, 3) gives
// 39 cells.
std::vector<Vec3Int> Block(int x0, int y0, int width, int height)
{
    std::vector<Vec3Int> cells;
    for (int x = x0; x < x0 + width; ++x)
        for (int y = y0; y < y0 + height; ++y)
            cells.emplace_back(x, y, 0);
    return cells;
}

LevelResourceData Ore(int veins, int dist, int ore, int min, int max)
{
    LevelResourceData v;
    v.VeinsCount = veins;
    v.MinimalDistanceBetweenVeins = dist;
    v.OreQuantity = ore;
    v.ResourcesCountInBlock = {min, max};
    // Must come last, as it derives CountInTheVein from the fields above; for a zone asset,
    // loading does this. Ore(3, 8, 90, 2, 4) has r = 4 and n = 12, so 90 / 12 = 7.5 gives 7 and 8
    // cells.
    v.CalculateCountBlocks();
    return v;
}

LevelVoidData Void(int veins, int dist, int min, int max)
{
    LevelVoidData v;
    v.VeinsCount = veins;
    v.MinimalDistanceBetweenVeins = dist;
    // A void states its cell count directly, so nothing has to be derived.
    v.CountInTheVein = {min, max};
    return v;
}

// Picks one vein's clusters out of the zone's shared list. The resource veins built here have no
// Description and equal only themselves, so pass the very object that was given to Prepare. The
// results point into the given vector, which must outlive them unchanged.
std::vector<const ClusterData*> Of(const std::vector<ClusterData>& clusters, const LevelVeinData& vein)
{
    std::vector<const ClusterData*> out;
    for (const auto& c : clusters)
        if (c.VeinData && c.VeinData->Equals(vein))
            out.push_back(&c);
    return out;
}

// Cells unique, all in the zone, and four-connected from the seed.
void ExpectSoundCluster(const ClusterData& c, const std::vector<Vec3Int>& zone)
{
    const std::set<Vec3Int> allowed(zone.begin(), zone.end());
    const std::set<Vec3Int> cells(c.ResourcePosition.begin(), c.ResourcePosition.end());
    // The set drops repeated cells, so a smaller size means that a cell was taken twice.
    ASSERT_EQ(cells.size(), c.ResourcePosition.size()) << "a cell taken twice";
    // The two lists run in parallel: entry i of ResourceCount belongs to cell i.
    ASSERT_EQ(c.ResourceCount.size(), c.ResourcePosition.size());
    for (const auto& p : cells)
        EXPECT_TRUE(allowed.count(p)) << "(" << p.x << ", " << p.y << ") is not a zone cell";
    // Floods outward from the seed through cells of the cluster. Inserting into reached also tells
    // whether a cell is new, so each one is opened once and the loop ends. Any cell left over is
    // cut off from the seed.
    std::set<Vec3Int> reached{c.ResourcePosition.front()};
    std::vector<Vec3Int> open{c.ResourcePosition.front()};
    while (!open.empty()) {
        const Vec3Int p = open.back();
        open.pop_back();
        for (Vec3Int d : {Vec3Int{1, 0, 0}, Vec3Int{-1, 0, 0}, Vec3Int{0, 1, 0}, Vec3Int{0, -1, 0}})
            if (cells.count(p + d) && reached.insert(p + d).second)
                open.push_back(p + d);
    }
    EXPECT_EQ(reached.size(), cells.size()) << "cluster " << c.Id << " is not connected";
}

// The zone serves as the key under which the generator files its clusters, so every test passes
// the same address. The fixed seed makes each test repeatable.
class VeinClusters : public ::testing::Test {
protected:
    ZoneDescription m_Zone;
    ClusterGeneratorVisitor m_Generator{{0, 5, 0}, 1234};
    engine::ScopedCapture m_Capture;
};

TEST_F(VeinClusters, AZoneNeedsFortyCellsForAnyCluster)
{
    const LevelResourceData ore = Ore(1, 4, 6, 1, 3);
    const LevelVoidData hole = Void(1, 4, 3, 6);
    auto cells = Block(0, 0, 13, 3); // 39
    m_Generator.Prepare(cells, ore, &m_Zone, "zone");
    m_Generator.Prepare(cells, hole, &m_Zone, "zone");
    EXPECT_TRUE(m_Generator[&m_Zone].empty());

    // The new cell touches (12, 0), so the zone grows to forty without falling into two parts.
    cells.emplace_back(13, 0, 0); // 40
    m_Generator.Prepare(cells, ore, &m_Zone, "zone");
    m_Generator.Prepare(cells, hole, &m_Zone, "zone");
    EXPECT_EQ(Of(m_Generator[&m_Zone], ore).size(), 1u);
    EXPECT_EQ(Of(m_Generator[&m_Zone], hole).size(), 1u);
    EXPECT_EQ(m_Capture->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(VeinClusters, AVoidVeinWithAnEmptyCountRangeLogsOnceAndTheZonesOtherVeinsStillGrow)
{
    const auto cells = Block(0, 0, 30, 12);
    const LevelVoidData broken = Void(2, 5, 5, 5); // draws from [5, 4)
    const LevelVoidData hole = Void(2, 6, 4, 9);
    const LevelResourceData ore = Ore(2, 6, 30, 1, 3);
    m_Generator.Prepare(cells, broken, &m_Zone, "zone");
    m_Generator.Prepare(cells, hole, &m_Zone, "zone");
    m_Generator.Prepare(cells, ore, &m_Zone, "zone");
    // The broken vein asks for two clusters but logs one line: the failure ends the vein, not just
    // one of its clusters.
    EXPECT_EQ(m_Capture->CountSeverity(engine::Severity::Error), 1u);
    EXPECT_TRUE(m_Capture->Contains("[5, 4)"));
    EXPECT_EQ(Of(m_Generator[&m_Zone], broken).size(), 0u);
    EXPECT_EQ(Of(m_Generator[&m_Zone], hole).size(), 2u);
    EXPECT_EQ(Of(m_Generator[&m_Zone], ore).size(), 2u);
}

TEST_F(VeinClusters, AResourceVeinPlacesAllItsOreInConnectedCellsKeptApart)
{
    const auto cells = Block(0, 0, 40, 20);
    const LevelResourceData ore = Ore(3, 8, 90, 2, 4);
    m_Generator.Prepare(cells, ore, &m_Zone, "zone");
    const auto clusters = Of(m_Generator[&m_Zone], ore);
    ASSERT_EQ(clusters.size(), 3u);
    int total = 0;
    for (const ClusterData* c : clusters) {
        ExpectSoundCluster(*c, cells);
        int sum = 0;
        for (int n : c->ResourceCount) {
            // The range is 2 to 4, but a cell may hold as little as 1, while the upper end is
            // strict.
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 4);
            sum += n;
        }
        EXPECT_EQ(sum, c->GeneratedOre);
        total += c->GeneratedOre;
        for (const ClusterData* other : clusters)
            if (other != c) {
                // Only the seeds are compared; other cells of two clusters may lie closer together
                // than 8.
                const Vec3Int d = c->ResourcePosition.front() - other->ResourcePosition.front();
                EXPECT_GE(std::sqrt(float(d.x * d.x + d.y * d.y)), 8.0f);
            }
    }
    EXPECT_EQ(total, 90);
}

TEST_F(VeinClusters, OreEdgeCases)
{
    const auto cells = Block(0, 0, 30, 15);
    // Ore per cell fixed: no cell rises above it.
    const LevelResourceData fixed = Ore(2, 5, 41, 3, 3);
    // Less ore than one cell's least: the seeds still get their least, and nothing grows.
    const LevelResourceData scarce = Ore(2, 5, 3, 5, 6);
    m_Generator.Prepare(cells, fixed, &m_Zone, "zone");
    // A second generator keeps these clusters apart from those of the fixed vein, which would
    // otherwise take up room in the same zone.
    ClusterGeneratorVisitor other({0, 0, 0}, 99);
    other.Prepare(cells, scarce, &m_Zone, "zone");
    int total = 0;
    for (const ClusterData* c : Of(m_Generator[&m_Zone], fixed)) {
        for (int n : c->ResourceCount)
            EXPECT_LE(n, 3);
        total += c->GeneratedOre;
    }
    // 41 is not a multiple of 3, so the cells cannot all hold 3, yet the total must still come out
    // exact.
    EXPECT_EQ(total, 41);
    const auto seeds = Of(other[&m_Zone], scarce);
    ASSERT_EQ(seeds.size(), 2u);
    for (const ClusterData* c : seeds) {
        EXPECT_EQ(c->ResourcePosition.size(), 1u);
        // Two seeds with 5 each make 10 ore out of the 3 asked for: the least per cell wins over
        // the quantity.
        EXPECT_EQ(c->ResourceCount, std::vector<int>{5});
    }
    // A reversed ore range fails the vein alone, with one error line.
    const LevelResourceData reversed = Ore(2, 5, 40, 4, 2);
    other.Prepare(cells, reversed, &m_Zone, "zone");
    EXPECT_EQ(m_Capture->CountSeverity(engine::Severity::Error), 1u);
    // Still the two scarce seeds; the reversed vein added nothing and removed nothing.
    EXPECT_EQ(other[&m_Zone].size(), 2u);
}

TEST_F(VeinClusters, VoidClustersStayWithinTheirCount)
{
    // The zone starts at (3, 2), so code that assumed cells counted from the origin would leave
    // the allowed set.
    const auto cells = Block(3, 2, 25, 18);
    const LevelVoidData hole = Void(4, 6, 4, 9);
    m_Generator.Prepare(cells, hole, &m_Zone, "zone");
    const auto clusters = Of(m_Generator[&m_Zone], hole);
    ASSERT_EQ(clusters.size(), 4u);
    for (const ClusterData* c : clusters) {
        ExpectSoundCluster(*c, cells);
        EXPECT_LE(c->ResourcePosition.size(), 9u);
        // GeneratedBlocks counts growth only, without the seed: a cluster of 5 cells reports 4.
        EXPECT_EQ(c->GeneratedBlocks, static_cast<int>(c->ResourcePosition.size()) - 1);
    }
}

TEST_F(VeinClusters, TheSameSeedGivesTheSameClusters)
{
    const auto cells = Block(0, 0, 35, 20);
    const LevelResourceData ore = Ore(3, 6, 70, 1, 4);
    const LevelVoidData hole = Void(3, 6, 4, 10);
    // Each run uses a new generator, since a used one has moved on in its random sequence and
    // already holds clusters. Positions and counts are copied out because the generator ends with
    // the call.
    auto run = [&](std::uint64_t seed) {
        ClusterGeneratorVisitor generator({0, 0, 0}, seed);
        generator.Prepare(cells, hole, &m_Zone, "zone");
        generator.Prepare(cells, ore, &m_Zone, "zone");
        std::vector<std::pair<std::vector<Vec3Int>, std::vector<int>>> out;
        for (const auto& c : generator[&m_Zone])
            out.emplace_back(c.ResourcePosition, c.ResourceCount);
        return out;
    };
    EXPECT_EQ(run(5), run(5));
    EXPECT_NE(run(5), run(6));
}

TEST_F(VeinClusters, SeedingLowersTheDistanceOnlyAfterItsFailures)
{
    // Two columns 50 cells apart: a second seed 55 away cannot exist, so the distance has to come down to
    // about 50 (one step per 3000 failures) before the vein gets both clusters.
    auto cells = Block(0, 0, 1, 20);
    const auto far = Block(50, 0, 1, 20);
    cells.insert(cells.end(), far.begin(), far.end());
    // The farthest pair of cells is 50 across and 19 up, about 53.5 apart, so 55 can never be met.
    // The two columns together have exactly the forty cells a zone needs.
    const LevelVoidData hole = Void(2, 55, 2, 4);
    m_Generator.Prepare(cells, hole, &m_Zone, "zone");
    const auto clusters = Of(m_Generator[&m_Zone], hole);
    ASSERT_EQ(clusters.size(), 2u);
    const Vec3Int d = clusters[0]->ResourcePosition.front() - clusters[1]->ResourcePosition.front();
    const float apart = std::sqrt(float(d.x * d.x + d.y * d.y));
    // Seeds in the same column are at most 19 apart, so the second one has to be in the other
    // column, at least 50 away.
    EXPECT_GE(apart, 50.0f);
    EXPECT_LT(apart, 55.0f);
}

TEST_F(VeinClusters, AHugeSeedDistanceKeepsItsKeepOutAreaInsideTheZone)
{
    // A vein built in code skips the asset's bound. Its keep-out circle around each seed is walked only
    // where the zone lies: walking the whole circle took seconds and gigabytes for one zone.
    const auto cells = Block(0, 0, 40, 20);
    const LevelResourceData ore = Ore(2, 5000, 40, 1, 3);
    const auto start = std::chrono::steady_clock::now();
    m_Generator.Prepare(cells, ore, &m_Zone, "zone");
    const auto spent = std::chrono::steady_clock::now() - start;
    const auto clusters = Of(m_Generator[&m_Zone], ore);
    ASSERT_EQ(clusters.size(), 1u) << "no second seed fits that far from the first";
    ExpectSoundCluster(*clusters[0], cells);
    // The single cluster takes the whole quantity, including what a second one would have shared.
    // At no more than 3 per cell that needs at least 14 cells.
    EXPECT_EQ(clusters[0]->GeneratedOre, 40);
    EXPECT_EQ(m_Capture->CountSeverity(engine::Severity::Error), 0u);
    EXPECT_LT(spent, std::chrono::milliseconds(500));
}

TEST_F(VeinClusters, AZoneCoveredByEarlierClustersEndsWithoutNewClusters)
{
    // Fifty cells, so the zone passes the minimum of forty and the test reaches the seeding.
    const auto cells = Block(0, 0, 10, 5);
    std::vector<ClusterData> zoneClusters(1);
    // One earlier cluster whose bounds run from corner to corner of the zone, leaving no free cell
    // for a seed.
    zoneClusters[0].ClusterBounds = engine::BoundsInt({0, 0, 0}, {9, 4, 0});
    VoidLevelCluster voids(&m_Zone, nullptr, 8);
    voids.Prepare(cells, Void(2, 2, 3, 6), zoneClusters, "zone"); // every seed is refused; growth has nothing to grow
    // Only the cluster put in beforehand remains, and finding no place for a vein is not reported
    // as an error.
    EXPECT_EQ(zoneClusters.size(), 1u);
    EXPECT_EQ(m_Capture->CountSeverity(engine::Severity::Error), 0u);
}

} // namespace
} // namespace durnhold
