// Zone filling: the ring of cells a zone takes, the block codes its priorities give, the resources and voids
// laid into it, and whether it may receive a relic; and the cells where a relic can lie safely.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "game/worldgen/generation/RelicCandidates.h"
#include "game/worldgen/generation/ZoneGenerator.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "game/worldgen/metadata/ZoneMetadata.h"
#include "tests/game/worldgen/generation/GenerationFixture.h"

namespace durnhold {
namespace {

using engine::Vec2Int;

// Fills zones into one grid, where 9 marks a free cell. The grid and the random source live as
// long as the test, so a second zone finds the cells of the first already taken and goes on with
// the same sequence of draws.
class ZoneGeneration : public ::testing::Test {
protected:
    ZoneGeneration()
    {
        m_Biome.Name = "Biome";
        m_Biome.HPBlock1 = 3;
        m_Biome.HPBlock2 = 4;
        m_Biome.HPBlock3 = 6;
        m_Biome.BaseResType = &m_Data.MakeResource("Iron");
        m_Biome.RareResType = &m_Data.MakeResource("Gold");
    }

    ZoneMetadata Generate(const ZoneDescription& zone) { return ZoneGenerator::CreateMetadata(zone, m_Grid, m_Enter, m_Size, m_Biome, "T", m_Random); }

    static LevelResourceData Ore(int veins, int ore)
    {
        LevelResourceData vein;
        vein.VeinsCount = veins;
        vein.MinimalDistanceBetweenVeins = 3;
        vein.OreQuantity = ore;
        vein.ResourcesCountInBlock = {1, 3};
        // Works from the fields of the vein itself, so it comes after all of them are set.
        vein.CalculateCountBlocks();
        return vein;
    }

    testsupport::GenerationFixture m_Data;
    BiomeDescription m_Biome;
    // The grid has one more column and row than m_Size says, as a branch's grid has.
    engine::Grid m_Grid{31, 31, 9};
    Vec2Int m_Size{30, 30};
    Vec2Int m_Enter{0, 15};
    engine::Random m_Random{11};
    engine::ScopedCapture m_Capture;
};

TEST_F(ZoneGeneration, TheZoneTakesTheFreeCellsOfItsWidenedRing)
{
    const ZoneMetadata zone = Generate(m_Data.MakeZone("Ring", 3, 5));
    ASSERT_TRUE(zone.Blocks.at(0).has_value());
    std::set<Vec2Int> taken(zone.Blocks[0]->Positions.begin(), zone.Blocks[0]->Positions.end());
    for (int x = 0; x <= 30; ++x)
        for (int y = 0; y <= 30; ++y) {
            // Squared distance from the entrance at (0, 15). The ring of 3 to 5 is widened by one
            // on both sides, to 2 and 6, hence the limits 4 and 36: (2, 15) and (6, 15) belong to
            // it, (1, 15) and (7, 15) do not.
            const int d = x * x + (y - 15) * (y - 15);
            const bool inRing = d >= 4 && d <= 36 && x < 30 && y < 30;
            EXPECT_EQ(taken.count({x, y}) == 1, inRing) << x << ", " << y;
            EXPECT_EQ(m_Grid.At(x, y), inRing ? 4 : 9) << x << ", " << y;
        }
    EXPECT_EQ(zone.Blocks[0]->Name, "Block1");
    EXPECT_EQ(zone.Blocks[0]->Count, static_cast<int>(taken.size()));
    EXPECT_EQ(zone.Blocks[0]->BlockHealth, 3);
}

// With one priority above zero at most, all cells of the ring get the same type, so one record and
// one code can be compared. The first three types write 4, 5 and 6 into the grid, and their health
// comes from the biome's three HPBlock values.
TEST_F(ZoneGeneration, PrioritiesChooseTheBlockCodes)
{
    struct Case {
        std::vector<float> priorities;
        std::uint8_t code;   // every cell of the ring
        size_t slot;         // the one block record
        int health;
    };
    const Case cases[] = {
        {{1, 0, 0}, 4, 0, 3},
        {{0, 0, 0}, 4, 0, 3}, // all zero: the draw is 0 and the first entry reaches it
        {{0, 0, 1}, 6, 2, 6},
        {{0, 0, 0, 1}, 9, 3, 0}, // a fourth type is counted, but its cells stay free
    };
    for (const Case& c : cases) {
        // The zone of the previous case has turned its cells from 9 into a block code, and only
        // free cells are taken.
        m_Grid.Fill(9);
        const ZoneMetadata zone = Generate(m_Data.MakeZone("Z", 0, 8, c.priorities));
        ASSERT_EQ(zone.Blocks.size(), c.priorities.size());
        // Blocks has a slot for each priority, but a type that got no cell leaves its slot without
        // a value.
        for (size_t i = 0; i < zone.Blocks.size(); ++i)
            EXPECT_EQ(zone.Blocks[i].has_value(), i == c.slot) << "slot " << i;
        const BlockMetadata& block = *zone.Blocks.at(c.slot);
        EXPECT_EQ(block.Name, "Block" + std::to_string(c.slot + 1));
        EXPECT_EQ(block.BlockHealth, c.health);
        for (const Vec2Int p : block.Positions)
            EXPECT_EQ(m_Grid.At(p.x, p.y), c.code);
    }
}

TEST_F(ZoneGeneration, AnEarlierZoneKeepsTheCellsWhereRingsOverlap)
{
    const ZoneMetadata near = Generate(m_Data.MakeZone("Near", 0, 6, {1, 0, 0}));
    // Widened, the first ring reaches out to 7 and the second begins at 3, so both claim the cells
    // from 3 to 7. The zone generated first gets them.
    const ZoneMetadata far = Generate(m_Data.MakeZone("Far", 4, 12, {0, 1, 0}));
    const std::set<Vec2Int> first(near.Blocks[0]->Positions.begin(), near.Blocks[0]->Positions.end());
    for (const Vec2Int p : far.Blocks[1]->Positions)
        EXPECT_EQ(first.count(p), 0u);
    // At distance 3 both rings apply and the first zone's code stays; at distance 10 only the
    // second ring does.
    EXPECT_EQ(m_Grid.At(3, 15), 4);
    EXPECT_EQ(m_Grid.At(10, 15), 5);
}

TEST_F(ZoneGeneration, ResourcesCarryTheBiomesTagsAndASingleVeinLeavesTheRareOneEmpty)
{
    ZoneDescription& zone = m_Data.MakeZone("Ore", 0, 40);
    zone.Resources = {Ore(2, 20)};
    const ZoneMetadata record = Generate(zone);
    const ResourceMetadata& base = record.Resources[0];
    const ResourceMetadata& rare = record.Resources[1];
    EXPECT_EQ(base.Name, "BaseRes");
    EXPECT_EQ(base.Tag, m_Biome.BaseResType->ResourceTag);
    EXPECT_EQ(base.Count, 20);
    EXPECT_EQ(base.Positions.size(), base.PosCounts.size());
    int sum = 0;
    for (int n : base.PosCounts)
        sum += n;
    // Positions and PosCounts run in parallel, one amount for each cell, and the amounts add up to
    // the ore quantity of the vein.
    EXPECT_EQ(sum, base.Count);
    EXPECT_EQ(rare.Name, "RareRes");
    EXPECT_EQ(rare.Tag, nullptr);
    EXPECT_TRUE(rare.Positions.empty());
    EXPECT_EQ(rare.Count, 0);
    // The generator takes the resource type from the biome and puts it into the record. Written
    // into the zone instead, it would carry over to every other biome that uses the same zone.
    EXPECT_EQ(zone.Resources[0].Description, nullptr) << "the shared zone asset is not changed";

    zone.Resources = {Ore(1, 5), Ore(1, 5), Ore(1, 5)};
    // The third vein gets a type of its own, so the exception comes from the missing record and
    // not from a missing type.
    zone.Resources[2].Description = &m_Data.MakeResource("Coal");
    EXPECT_THROW(Generate(zone), std::out_of_range) << "a third vein has no record";
}

// Two equal entries go into one record. A cell that was dug twice would be listed twice and make
// the set smaller than the list; the count above zero makes sure there is something to compare.
TEST_F(ZoneGeneration, EqualVoidVeinsMergeTheirCellsWithoutDuplicates)
{
    ZoneDescription& zone = m_Data.MakeZone("Voids", 0, 40);
    LevelVoidData vein;
    vein.VeinsCount = 3;
    vein.MinimalDistanceBetweenVeins = 4;
    vein.CountInTheVein = {4, 9};
    zone.Voids = {vein, vein};
    const ZoneMetadata record = Generate(zone);
    const std::set<Vec2Int> unique(record.Voids.Positions.begin(), record.Voids.Positions.end());
    EXPECT_GT(record.Voids.Count, 0);
    EXPECT_EQ(unique.size(), record.Voids.Positions.size());
    EXPECT_EQ(record.Voids.Count, static_cast<int>(unique.size()));
}

TEST_F(ZoneGeneration, AZoneNeedsMoreThanTenCellsForARelic)
{
    for (int cells : {10, 11}) {
        // Closes the whole grid and then frees a row of 10 or 11 cells, so the zone's ring covers
        // far more cells than it can take. What counts is the cells it gets, and exactly 10 are
        // too few.
        m_Grid.Fill(0);
        for (int i = 0; i < cells; ++i)
            m_Grid.Set(1 + i, 15, 9);
        ZoneDescription& zone = m_Data.MakeZone("Small", 0, 20);
        zone.IsCanPlacingRelic = true;
        EXPECT_EQ(Generate(zone).IsCanContainsRelic, cells > 10) << cells << " cells";
        zone.IsCanPlacingRelic = false;
        EXPECT_FALSE(Generate(zone).IsCanContainsRelic);
    }
}

TEST(RelicCandidates, VoidsOreWowContentAndTheEntranceAreNoPlaceForARelic)
{
    testsupport::GenerationFixture data;
    BiomeMetadata branch;
    branch.Size = {20, 20};
    branch.Blocks = engine::Grid(21, 21, 4);
    branch.EnterHeight = 10;
    branch.ExitPos = {19, 10};
    branch.Zones.resize(1);
    branch.Zones[0].Voids.Positions = {{3, 10}};
    branch.Zones[0].Resources[0].Positions = {{4, 10}};
    ZoneDescription& zone = data.MakeZone("Z", 0, 5);

    // The cells passed last stand for wow content. Each cell refused below has its own reason: the
    // entrance, a void, ore, wow content and, for (6, 10), the distance.
    const auto cells = RelicCandidates::Collect(branch, zone, {{5, 10}});
    const std::set<Vec2Int> set(cells.begin(), cells.end());
    for (const Vec2Int gone : {Vec2Int{0, 10}, Vec2Int{3, 10}, Vec2Int{4, 10}, Vec2Int{5, 10}, Vec2Int{6, 10}})
        EXPECT_EQ(set.count(gone), 0u) << gone.x << ", " << gone.y;
    EXPECT_EQ(set.count({2, 10}), 1u);
    // Relics go by the plain ring, not by the widened one that is used to fill a zone: at radius 5
    // the limit is 25, where filling would go up to 36.
    EXPECT_EQ(set.count({5, 11}), 0u) << "squared distance 26 is outside the ring of 5";
    EXPECT_EQ(set.count({4, 13}), 1u) << "squared distance 25 is inside";

    // A wow room laid with its first enter on the exit covers its rectangle; a wow location the bridge too.
    LocationDescription& room = data.MakeRoom<LocationDescription>("Wow", 4, 3, 1, 1);
    const auto roomCells = RelicCandidates::WowCells(branch, nullptr, &room);
    // 4 x 3 cells, beginning one row below the exit because the room's enter is at height 1. The
    // rectangle reaches past the grid's last column, 20, and is still returned in full.
    EXPECT_EQ(roomCells.size(), 12u);
    EXPECT_EQ(std::set<Vec2Int>(roomCells.begin(), roomCells.end()).count({19, 9}), 1u);
    const auto locationCells = RelicCandidates::WowCells(branch, &room, nullptr);
    // The last 12 are the room's rectangle again; the other 19 belong to the bridge, which is only
    // there when the room is passed as a wow location.
    EXPECT_EQ(locationCells.size(), 1u + 18u + 12u);
}

} // namespace
} // namespace durnhold
