/*
 * Writes small JSON assets to a temporary directory, loads them through a registry and checks the
 * fields that loading derives and the errors it logs. Faulty input is expected to give an asset
 * that still loads, plus an error line naming the file and the field, so many tests check the
 * object and the captured log together. Other tests build records directly in code to reach vein
 * arithmetic, equality and weighted draws without any loading. One test carries a loaded zone on
 * into cluster generation, to show that a rejected value does no harm there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "game/GameAssetTypes.h"
#include "game/worldgen/MetadataExtentions.h"
#include "game/worldgen/settings/BiomeDescription.h"
#include "game/worldgen/settings/TierDescription.h"
#include "game/worldgen/settings/ZoneDescription.h"
#include "game/worldgen/veins/ClusterGeneratorVisitor.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

// Ties a temporary asset directory, a registry reading from it and a log capture together. A test
// writes its files first and loads them afterwards, and Errors() then counts what the loads
// logged.
class SettingsAssets : public ::testing::Test {
protected:
    void SetUp() override { RegisterGameAssetTypes(m_Registry); }
    // Adds the extension, so the path given here is the same one later passed to Load.
    void Write(const std::string& path, const std::string& json) { m_Dir.Write(path + ".json", json); }
    size_t Errors() const { return m_Capture->CountSeverity(engine::Severity::Error); }

    // Must stay declared before m_Registry: members are built in declaration order, and the
    // registry's initializer asks this one for its path.
    testsupport::TempDir m_Dir;
    engine::assets::AssetRegistry m_Registry{m_Dir.Path()};
    engine::ScopedCapture m_Capture;
};

TEST_F(SettingsAssets, BiomeRoomSetIsFoundByTheTagObjectNotItsName)
{
    // The two tags share a file name and a RoomCount but live in different folders, so only object
    // identity can tell them apart.
    Write("A/ShortRoomSize", R"({"$type": "RoomSizeTag", "RoomCount": 2})");
    Write("B/ShortRoomSize", R"({"$type": "RoomSizeTag", "RoomCount": 2})");
    Write("Rooms/One", R"({"$type": "RoomDescription", "Name": "One", "RoomData": ["111", "293", "111"]})");
    Write("Rooms/Two", R"({"$type": "RoomDescription", "Name": "Two", "RoomData": ["111", "293", "111"]})");
    // Both entries carry the same tag, which makes the lookup choose between them.
    Write("Biome", R"({"$type": "BiomeDescription", "Sizes": [
        {"Tag": "A/ShortRoomSize", "Rooms": ["Rooms/One"]},
        {"Tag": "A/ShortRoomSize", "Rooms": ["Rooms/Two"]}]})");
    const auto* biome = m_Registry.Load<BiomeDescription>("Biome");
    const auto* a = m_Registry.Load<RoomSizeTag>("A/ShortRoomSize");
    const auto* b = m_Registry.Load<RoomSizeTag>("B/ShortRoomSize");
    ASSERT_TRUE(biome && a && b);
    ASSERT_EQ(a->AssetName(), b->AssetName());
    ASSERT_NE((*biome)[a], nullptr);
    // Compares addresses, so the lookup must return the element inside the biome and not a copy.
    EXPECT_EQ((*biome)[a], &biome->Sizes[0]); // the first entry with that tag
    EXPECT_EQ((*biome)[b], nullptr);
    EXPECT_EQ((*biome)[nullptr], nullptr);
    // The JSON gives no name; it comes from the asset's file name.
    EXPECT_EQ(biome->Name, "Biome");
    EXPECT_EQ(Errors(), 0u);
}

TEST(LevelResourceData, CalculateCountBlocksSplitsTheOreOverTheVeins)
{
    struct Case {
        int ore, veins;
        engine::Vec2Int perCell, expected;
    };
    // r is the middle of the per-cell range plus one half, rounded, and n is r times the veins.
    // The expected pair is ore / n rounded down and up: 12.5 gives 12 and 13, 30 / 9 = 3.33 gives
    // 3 and 4, and an exact 6 gives 6 twice. The second row also fixes the rounding of halves: 2.5
    // must become 3, since 2 would give n = 6 and a count of 5. When n is 0 the pair is zero, with
    // no division.
    const Case cases[] = {
        {100, 2, {2, 4}, {12, 13}}, // r = round(3.5) = 4, n = 8, 100 / 8 = 12.5
        {30, 3, {1, 3}, {3, 4}},    // r = round(2.5) = 3, n = 9
        {24, 2, {1, 2}, {6, 6}},    // r = 2, n = 4, exact
        {50, 0, {2, 4}, {0, 0}},    // no veins: nothing to divide by
        {50, 2, {-1, 0}, {0, 0}},   // r = round(0) = 0
    };
    for (const auto& c : cases) {
        LevelResourceData vein;
        vein.OreQuantity = c.ore;
        vein.VeinsCount = c.veins;
        vein.ResourcesCountInBlock = c.perCell;
        // Reads the three fields set above, so it has to run after them.
        vein.CalculateCountBlocks();
        EXPECT_EQ(vein.CountInTheVein, c.expected) << c.ore << " over " << c.veins;
    }
}

TEST_F(SettingsAssets, VeinEqualityAndHashingAgree)
{
    Write("Tags/Iron", R"({"$type": "ResourceTag"})");
    Write("Tags/Gold", R"({"$type": "ResourceTag"})");
    Write("Iron", R"({"$type": "DraggingResourceDescription", "ResourceTag": "Tags/Iron"})");
    // A second asset with the same tag as Iron; equality has to look through the description to
    // its tag.
    Write("IronOre", R"({"$type": "DraggingResourceDescription", "ResourceTag": "Tags/Iron"})");
    Write("Gold", R"({"$type": "DraggingResourceDescription", "ResourceTag": "Tags/Gold"})");
    LevelResourceData iron, ironOther, gold, bare, bareOther;
    iron.Description = m_Registry.Load<DraggingResourceDescription>("Iron");
    ironOther.Description = m_Registry.Load<DraggingResourceDescription>("IronOre");
    gold.Description = m_Registry.Load<DraggingResourceDescription>("Gold");
    iron.OreQuantity = 40;
    iron.VeinsCount = 2;
    ironOther.OreQuantity = 90; // other settings, same resource tag: one vein
    ironOther.VeinsCount = 5;
    gold.OreQuantity = 40;
    gold.VeinsCount = 2;

    EXPECT_TRUE(iron.Equals(ironOther));
    EXPECT_EQ(iron.Hash(), ironOther.Hash());
    EXPECT_FALSE(iron.Equals(gold));
    // Two empty resource records hold equal values, yet they must not merge into one vein.
    EXPECT_FALSE(bare.Equals(bareOther)); // no resource: only the record itself
    EXPECT_TRUE(bare.Equals(bare));

    // The keys are pointers, but the hash and comparison work on the records behind them. A lookup
    // with ironOther therefore finds the entry stored under iron, which needs equal hashes as well
    // as Equals. The records must outlive the map.
    std::unordered_map<const LevelVeinData*, int, LevelVeinDataHash, LevelVeinDataEqual> placed;
    placed[&iron] = 7;
    EXPECT_EQ(placed.count(&ironOther), 1u);
    EXPECT_EQ(placed.count(&gold), 0u);

    // Voids compare by value; records of different kinds never match.
    LevelVoidData a, b;
    a.VeinsCount = b.VeinsCount = 2;
    a.CountInTheVein = b.CountInTheVein = {3, 6};
    // Carries the same values as the voids, so only the kind of record can make it differ. Equals
    // is tried from both sides because each kind has its own idea of equality.
    LevelResourceData sameFields;
    sameFields.VeinsCount = 2;
    sameFields.CountInTheVein = {3, 6};
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_FALSE(a.Equals(sameFields));
    EXPECT_FALSE(sameFields.Equals(a));
    // One differing field is enough to make two voids unequal.
    b.MinimalDistanceBetweenVeins = 4;
    EXPECT_FALSE(a.Equals(b));
    EXPECT_EQ(iron.ToString(), "LevelResourceData ");
    EXPECT_EQ(a.ToString(), "LevelVoidData");
}

TEST_F(SettingsAssets, RoomGridReadsTopRowFirstAndBakesItsEntersAndExits)
{
    // The first string is the highest row, so with four rows it is y = 3 and the last is y = 0.
    // The 2s stand at x = 0 in rows 2 and 1 and become the enters; the single 3 at (4, 2) becomes
    // the exit.
    Write("Room", R"({"$type": "RoomDescription", "Name": "Cell", "RoomData": [
        "01110",
        "21993",
        "29991",
        "11111"]})");
    const auto* room = m_Registry.Load<RoomDescription>("Room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(Errors(), 0u);
    EXPECT_EQ(room->Size, (engine::Vec2Int{5, 4}));
    EXPECT_EQ(room->RoomData.At(0, 3), 0); // top-left, as written
    EXPECT_EQ(room->RoomData.At(4, 2), 3);
    EXPECT_EQ(room->RoomData.At(2, 0), 1);
    // The vectors are compared in order, so the enter in the lower row has to come first.
    EXPECT_EQ(room->Enters, (std::vector<engine::Vec3Int>{{0, 1, 0}, {0, 2, 0}}));
    EXPECT_EQ(room->Exits, (std::vector<engine::Vec3Int>{{4, 2, 0}}));
}

TEST_F(SettingsAssets, BadDesignerDataNamesTheFileAndField)
{
    struct Case {
        const char* json;
        const char* field;
    };
    // Some rows are wrong only in relation to the grid: the third has no 2 to enter by, the fourth
    // claims a width of 4 for a grid 3 wide, and the fifth puts an exit at (1, 0), where the grid
    // holds a 9. The void count from 5 to 5 is refused because the draw leaves out its upper end
    // and would have nothing to pick.
    const Case cases[] = {
        {R"({"$type": "RoomDescription", "RoomData": ["111", "29"]})", "field 'RoomData[1]'"},
        {R"({"$type": "RoomDescription", "RoomData": ["181", "293"]})", "field 'RoomData[0]'"},
        {R"({"$type": "RoomDescription", "RoomData": ["111", "191"]})", "field 'Enters'"},
        {R"({"$type": "RoomDescription", "RoomData": ["111", "293"], "Size": [4, 2]})", "field 'Size'"},
        {R"({"$type": "RoomDescription", "RoomData": ["111", "293"], "Exits": [[1, 0, 0]]})", "field 'Exits[0]'"},
        {R"({"$type": "ZoneDescription", "Block": []})", "field 'Block'"},
        {R"({"$type": "ZoneDescription", "Block": [{"Priority": 1}]})", "field 'Block[0].Block'"},
        {R"({"$type": "ZoneDescription", "Voids": [{"VeinsCount": 1, "CountInTheVein": [5, 5]}]})", "field 'Voids[0].CountInTheVein'"},
        {R"({"$type": "ZoneDescription", "Resources": [{"ResourcesCountInBlock": [3, 1]}]})", "field 'Resources[0].ResourcesCountInBlock'"},
        {R"({"$type": "TierDescription", "Biomes": [{"Biome": null, "RoomWeight": [{"Weight": 1}]}]})", "field 'Biomes[0].Biome'"},
        {R"({"$type": "TierDescription", "Position": [10, 0]})", "field 'Position'"},
        {R"({"$type": "StoryLocationsHandler", "Chance": 1})", "field 'Locations'"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Each case gets its own path, so a load cannot return the asset of an earlier case.
        const std::string path = "Bad/Case" + std::to_string(i);
        Write(path, cases[i].json);
        // Without clearing, an error left by an earlier case could satisfy the check of this one.
        m_Capture->Clear();
        EXPECT_NE(m_Registry.Load(path), nullptr) << cases[i].json; // the asset still loads, with neutral values
        // The file name is part of the expected text, which proves that the message leads a
        // designer to the right asset.
        const std::string expected = m_Registry.FileFor(path) + ": " + cases[i].field;
        EXPECT_TRUE(m_Capture->Contains(expected)) << "expected an error starting \"" << expected << "\" for " << cases[i].json;
    }
}

TEST_F(SettingsAssets, TierReportsBiomeEntriesThatWouldFailItsGeneration)
{
    Write("Large", R"({"$type": "RoomSizeTag", "RoomCount": 4})");
    Write("Short", R"({"$type": "RoomSizeTag", "RoomCount": 1})");
    Write("Biome", R"({"$type": "BiomeDescription"})");
    // The first entry has too few sizes, the second has enough but one of them asks for four
    // rooms, and the third has none at all.
    Write("Tier", R"({"$type": "TierDescription", "Position": [-10, 10], "Biomes": [
        {"Biome": "Biome", "Weight": 1, "RoomWeight": [{"Size": "Short", "Weight": 1}, {"Size": "Short", "Weight": 1}]},
        {"Biome": "Biome", "Weight": 1, "RoomWeight": [{"Size": "Short", "Weight": 1}, {"Size": "Large", "Weight": 1}, {"Size": "Short", "Weight": 1}]},
        {"Biome": "Biome", "Weight": 1, "RoomWeight": []}]})");
    const auto* tier = m_Registry.Load<TierDescription>("Tier");
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->Name, "Tier");
    EXPECT_TRUE(m_Capture->Contains("field 'Biomes[0].RoomWeight': expected at least three size entries, got 2"));
    // The limit is the number of size entries, because each room of a branch reads the entry at
    // its own index.
    EXPECT_TRUE(m_Capture->Contains("field 'Biomes[1].RoomWeight[1].Size': expected a RoomCount of at most the 3 size entries, got 4"));
    EXPECT_EQ(Errors(), 2u); // an entry with no size entries simply generates no branch
}

TEST_F(SettingsAssets, GetBlockDrawsByPriorityAndFallsBackToTheHighest)
{
    Write("Block", R"({"$type": "BlockDescription"})");
    // Entries with priority 0 must never be drawn, so every draw gives index 0.
    Write("OnlyFirst", R"({"$type": "ZoneDescription", "Block": [{"Block": "Block", "Priority": 1}, {"Block": "Block", "Priority": 0}, {"Block": "Block", "Priority": 0}]})");
    // With a total of 0 there is nothing to weigh, and the draw settles on the first entry.
    Write("AllZero", R"({"$type": "ZoneDescription", "Block": [{"Block": "Block", "Priority": 0}, {"Block": "Block", "Priority": 0}, {"Block": "Block", "Priority": 0}]})");
    Write("Empty", R"({"$type": "ZoneDescription"})");
    // A fixed seed keeps the draws the same from run to run.
    engine::Random random(11);
    for (const char* path : {"OnlyFirst", "AllZero"}) {
        const auto* zone = m_Registry.Load<ZoneDescription>(path);
        ASSERT_NE(zone, nullptr);
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(zone->GetBlock(random), 0) << path;
    }
    // A draw of the entry without a block type gives the first entry of the highest priority instead.
    auto* block = m_Registry.Load<BlockDescription>("Block");
    ZoneDescription missing;
    // The priorities add up to 13. Index 1 is drawn about 2 times in 13 but has no block, so it
    // turns into index 2, the first of the two entries with priority 5. Index 3 is reached only by
    // its own draw, and index 1 must never be returned.
    missing.Block = {{block, 1.0f}, {nullptr, 2.0f}, {block, 5.0f}, {block, 5.0f}};
    std::set<int> seen;
    // Index 0 has a chance of 1 in 13 per draw, so 400 draws are ample to see it.
    for (int i = 0; i < 400; ++i)
        seen.insert(missing.GetBlock(random));
    EXPECT_EQ(seen, (std::set<int>{0, 2, 3}));
    const auto* empty = m_Registry.Load<ZoneDescription>("Empty");
    // A try block is used because the message is checked too: it must name the zone.
    try {
        (void)empty->GetBlock(random);
        ADD_FAILURE() << "an empty block list must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not contains list of blocks in zone Empty");
    }
}

TEST_F(SettingsAssets, ZoneDerivesItsResourceVeinsCountsAndNamesOnLoad)
{
    Write("Tags/Iron", R"({"$type": "ResourceTag"})");
    Write("Iron", R"({"$type": "DraggingResourceDescription", "ResourceTag": "Tags/Iron"})");
    Write("Block", R"({"$type": "BlockDescription"})");
    // The resource vein gives no CountInTheVein, which loading must work out, while the void vein
    // states its own.
    Write("Zones/Near", R"({"$type": "ZoneDescription", "DistanceFromEnterPoint": [3, 5], "Block": [{"Block": "Block", "Priority": 1}],
        "Resources": [{"VeinsCount": 2, "OreQuantity": 100, "ResourcesCountInBlock": [2, 4], "Description": "Iron"}],
        "Voids": [{"VeinsCount": 1, "CountInTheVein": [3, 6]}]})");
    const auto* zone = m_Registry.Load<ZoneDescription>("Zones/Near");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(Errors(), 0u);
    // The name is the last part of the path, without the folder.
    EXPECT_EQ(zone->Name, "Near");
    EXPECT_EQ(zone->MinDistanceFromEnterPoint(), 3);
    EXPECT_EQ(zone->MaxDistanceFromEnterPoint(), 5);
    // 100 ore over 2 veins at r = 4 is 100 / 8 = 12.5 cells, hence 12 and 13. It shows that
    // loading runs the calculation.
    EXPECT_EQ(zone->Resources.at(0).CountInTheVein, (engine::Vec2Int{12, 13}));
    EXPECT_EQ(zone->Resources.at(0).ResourceName, "Iron");
    EXPECT_EQ(zone->Resources.at(0).Description->Name, "Iron");
    EXPECT_EQ(zone->Voids.at(0).CountInTheVein, (engine::Vec2Int{3, 6}));
}

TEST_F(SettingsAssets, AHugeVeinDistanceIsRejectedAtLoadAndTheDefaultKept)
{
    Write("Block", R"({"$type": "BlockDescription"})");
    // The four veins probe both ends of the accepted range: 6000 and 1001 are above it, -2 is
    // below it, and 1000 is the last value allowed.
    Write("Zones/Far", R"({"$type": "ZoneDescription", "DistanceFromEnterPoint": [0, 30], "Block": [{"Block": "Block", "Priority": 1}],
        "Resources": [{"VeinsCount": 3, "MinimalDistanceBetweenVeins": 6000, "OreQuantity": 60, "ResourcesCountInBlock": [1, 3]},
                      {"VeinsCount": 1, "MinimalDistanceBetweenVeins": 1000, "OreQuantity": 5, "ResourcesCountInBlock": [1, 3]}],
        "Voids": [{"VeinsCount": 3, "MinimalDistanceBetweenVeins": -2, "CountInTheVein": [3, 6]},
                  {"VeinsCount": 1, "MinimalDistanceBetweenVeins": 1001, "CountInTheVein": [3, 6]}]})");
    const auto* zone = m_Registry.Load<ZoneDescription>("Zones/Far");
    ASSERT_NE(zone, nullptr);
    const std::string file = m_Registry.FileFor("Zones/Far");
    EXPECT_TRUE(m_Capture->Contains(file + ": field 'Resources[0].MinimalDistanceBetweenVeins': expected 0 to 1000 cells, got 6000"));
    EXPECT_TRUE(m_Capture->Contains(file + ": field 'Voids[0].MinimalDistanceBetweenVeins': expected 0 to 1000 cells, got -2"));
    EXPECT_TRUE(m_Capture->Contains(file + ": field 'Voids[1].MinimalDistanceBetweenVeins': expected 0 to 1000 cells, got 1001"));
    EXPECT_EQ(Errors(), 3u) << "1000 itself is accepted";
    // A rejected distance falls back to the default 0 and is not clamped to 1000.
    EXPECT_EQ(zone->Resources.at(0).MinimalDistanceBetweenVeins, 0);
    EXPECT_EQ(zone->Resources.at(1).MinimalDistanceBetweenVeins, 1000);
    EXPECT_EQ(zone->Voids.at(0).MinimalDistanceBetweenVeins, 0);
    EXPECT_EQ(zone->Voids.at(1).MinimalDistanceBetweenVeins, 0);

    // The zone generates quickly, and with the default distance every seed of the vein fits.
    std::vector<engine::Vec3Int> cells;
    // 30 by 30 gives 900 cells, well over the forty a zone needs before it gets clusters.
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y)
            cells.emplace_back(x, y, 0);
    const auto start = std::chrono::steady_clock::now();
    // Prepare must be called once for each vein; the generator collects the clusters under the
    // zone passed in.
    ClusterGeneratorVisitor generator({0, 15, 0}, 3);
    generator.Prepare(cells, zone->Resources.at(0), zone, zone->Name);
    generator.Prepare(cells, zone->Voids.at(0), zone, zone->Name);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    // Only the first vein of each list is prepared, and each asks for three clusters, so 3 + 3 =
    // 6.
    EXPECT_EQ(generator[zone].size(), 6u);
    // The count is still that of the load, so generation logged nothing of its own.
    EXPECT_EQ(Errors(), 3u);
}

TEST(MetadataExtentions, WeightPicksTheFirstRunningSumReachingTheDraw)
{
    engine::Random random(3);
    float value = -1.0f;
    // With a total of 0 the result is index 0, and the draw is written back as 0 over the -1 set
    // above.
    const float zeros[] = {0.0f, 0.0f, 0.0f};
    EXPECT_EQ(MetadataExtentions::Weight(random, value, zeros), 0);
    EXPECT_EQ(value, 0.0f);
    // The running sums are 1, 1 and 4. A draw up to 1 stops at index 0 and a larger one at index
    // 2; index 1 never reaches a draw first, as its sum equals the one before it. Index 0 should
    // thus get 1 / 4 of the draws.
    const float weights[] = {1.0f, 0.0f, 3.0f};
    int counts[3] = {};
    for (int i = 0; i < 4000; ++i)
        ++counts[MetadataExtentions::Weight(random, value, weights)];
    EXPECT_EQ(counts[1], 0);
    // The spread of this share over 4000 draws is about 0.007, so 0.04 leaves ample room.
    EXPECT_NEAR(counts[0] / 4000.0, 0.25, 0.04);
    EXPECT_TRUE(MetadataExtentions::IsBlank(" \t"));
    EXPECT_FALSE(MetadataExtentions::IsBlank(" a"));
}

} // namespace
} // namespace durnhold
