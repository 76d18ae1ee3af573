// One tier: branches from its biome entries, the layout along its rows in both directions, wow locations
// and wow rooms, story rooms and the forced room of "Down4", zone relics, and what stays inside the tier.
#include <gtest/gtest.h>

#include <tbb/task_arena.h>

#include <algorithm>
#include <stdexcept>

#include "engine/log/Log.h"
#include "game/worldgen/generation/TierGenerator.h"
#include "tests/game/worldgen/generation/GenerationFixture.h"

namespace durnhold {
namespace {

using testsupport::GenerationFixture;

// Calls the tier generator with no world around it, so each test fills the open wow locations and
// the relic pool itself and reads from them afterwards what the tier took. gtest builds a new
// fixture for each test, but inside one test the lists carry over from call to call, so a loop
// that generates several times has to refill them.
class TierGeneration : public ::testing::Test {
protected:
    TierMetadata Generate(const TierDescription& tier, bool down, std::uint64_t seed = 3)
    {
        // CreateMetadata works on m_OpenWow and m_Pool in place: what a branch claims is gone from
        // them after the call, and what a dropped branch gives back is there again.
        return TierGenerator::CreateMetadata(tier, down, GenerationProfile::Of(m_Profile), m_OpenWow, m_Pool, m_RunUsed, seed);
    }

    // A biome of one room of the given height: its branches are height + 1 rows.
    BiomeDescription& Biome(const std::string& name, int roomHeight, std::vector<ZoneDescription*> zones = {})
    {
        // The branch consists of this one room, so roomHeight alone sets the rows it takes: 9
        // gives 10 rows. The biome uses m_Size, as Entry and Wow do, because wow content has to be
        // of the branch's size class to match.
        return m_Data.MakeSimpleBiome(name, m_Data.MakeRoom(name + "Room", 8, roomHeight, 2, 2), m_Size, std::move(zones));
    }
    BiomeSpawnSettings Entry(BiomeDescription& biome, float weight = 1.0f) { return GenerationFixture::Entry(biome, weight, m_Size); }

    LocationDescription& Wow(const std::string& name, std::vector<DraggingRelicDescription*> relics)
    {
        LocationDescription& wow = m_Data.MakeRoom<LocationDescription>(name, 6, 5, 2, 2);
        wow.Tag = &m_Size;
        wow.Relics = std::move(relics);
        // A full chance takes luck out of it, so a test that expects the wow content does not
        // depend on its seed.
        wow.SpawnChance = 1.0f;
        return wow;
    }

    static std::vector<int> Starts(const TierMetadata& tier)
    {
        // Keeps the order in which the branches were laid, so the starts rise for a tier laid
        // upwards and fall for one laid downwards.
        std::vector<int> starts;
        for (const BiomeMetadata& b : tier.Biomes)
            starts.push_back(b.StartHeight);
        return starts;
    }

    GenerationFixture m_Data;
    // Refers to an object made by m_Data, so m_Data has to be declared, and thus built, before it.
    RoomSizeTag& m_Size = m_Data.MakeSize(1);
    testsupport::TestProfile m_Profile;
    std::vector<const LocationDescription*> m_OpenWow;
    std::vector<const DraggingRelicDescription*> m_Pool;
    std::vector<const StoryLocationsHandler*> m_RunUsed;
    engine::ScopedCapture m_Capture;
};

TEST_F(TierGeneration, AnEntryTriesOneBranchForEveryWholeNumberBelowItsWeight)
{
    // The whole numbers from 0 up to but not including the weight are counted: 0.5 covers only 0,
    // 2.0 covers 0 and 1, 2.5 covers 0, 1 and 2. The tier's 1000 rows hold three branches of 7
    // rows with ease, so none is lost for want of space. Only the first pair is spelled out, which
    // is enough to give the list its element type.
    for (const auto& [weight, branches] : {std::pair{0.0f, 0u}, {0.5f, 1u}, {2.0f, 2u}, {2.5f, 3u}}) {
        TierDescription& tier = m_Data.MakeTier("T", {0, 1000}, {Entry(Biome("B", 6), weight)});
        const TierMetadata result = Generate(tier, false);
        EXPECT_EQ(result.Biomes.size(), branches) << "weight " << weight;
        EXPECT_EQ(result.Name, "T");
        EXPECT_EQ(result.Borders, (engine::Vec2Int{0, 1000}));
    }
    TierDescription& mistyped = m_Data.MakeTier("T", {0, 1000}, {Entry(Biome("B", 6), 1e9f)});
    EXPECT_THROW(Generate(mistyped, false), std::invalid_argument) << "fails the tier instead of exhausting memory";
}

TEST_F(TierGeneration, BranchesAreLaidFromTheStartingBorderWithTheirGaps)
{
    // Branch heights 10, 12 and 5 with gaps of 2: upwards from row 100 they start at 100, 112 and 126;
    // downwards from row 200 at 190, 176 and 174 - 5.
    TierDescription& up = m_Data.MakeTier("Up", {100, 400}, {Entry(Biome("A", 9)), Entry(Biome("B", 11)), Entry(Biome("C", 4))});
    EXPECT_EQ(Starts(Generate(up, false)), (std::vector<int>{100, 112, 126}));
    TierDescription& down = m_Data.MakeTier("Down", {-100, 200}, up.Biomes);
    // StartHeight is the lowest row of a branch in both directions, so going down the branch's own
    // height comes off before the start is recorded: 200 - 10 = 190, then 190 - 2 - 12 = 176, then
    // 176 - 2 - 5 = 169.
    EXPECT_EQ(Starts(Generate(down, true)), (std::vector<int>{190, 176, 169}));
}

TEST_F(TierGeneration, AWowLocationWithARelicGetsExtraRowsOnBothSides)
{
    DraggingRelicDescription& relic = m_Data.MakeRelic("Altar");
    LocationDescription& wow = Wow("Shrine", {&relic});
    struct Case {
        bool down;
        bool relicInPool;
        std::vector<int> starts;
    };
    // The extra rows depend on the relic and not on the location: all four cases place the
    // location, but only those that find the relic in the pool move the first branch by 5 rows and
    // push the second one 10 rows further.
    const Case cases[] = {
        {false, true, {105, 122}}, // 100 + 5; the next branch after 10 rows, the gap and 2 x 5
        {true, true, {185, 166}},  // 200 - 10 - 5; next free row 200 - 10 - 2 - 10
        {false, false, {100, 112}}, // pool exhausted: the location without a relic takes no extra rows
        {true, false, {190, 176}},
    };
    for (const Case& c : cases) {
        BiomeSpawnSettings first = Entry(Biome("A", 9));
        first.WowLocation = &wow;
        TierDescription& tier = m_Data.MakeTier("T", {100, 200}, {first, Entry(Biome("B", 11))});
        // The previous case used up the location, so both lists are filled again before each call.
        m_OpenWow = {&wow};
        m_Pool = c.relicInPool ? std::vector<const DraggingRelicDescription*>{&relic} : std::vector<const DraggingRelicDescription*>{};
        const TierMetadata result = Generate(tier, c.down);
        ASSERT_EQ(result.Biomes.size(), 2u);
        EXPECT_TRUE(result.Biomes[0].IsContainsWowLocation);
        EXPECT_EQ(result.Biomes[0].WowLocationRelicName, c.relicInPool ? "Altar" : "");
        EXPECT_EQ(Starts(result), c.starts) << "down " << c.down << ", relic " << c.relicInPool;
        EXPECT_TRUE(m_OpenWow.empty()) << "a wow location is placed once in the wall";
        EXPECT_TRUE(m_Pool.empty());
    }
}

// Four branches share one biome name, and the name gets one wow location for the whole tier. The
// first entry in the list wins it, even if another branch is finished earlier on some other
// thread.
TEST_F(TierGeneration, WowContentOfABiomeNameGoesByListOrderWhateverTheThreads)
{
    DraggingRelicDescription& first = m_Data.MakeRelic("First");
    DraggingRelicDescription& second = m_Data.MakeRelic("Second");
    LocationDescription& one = Wow("One", {&first});
    LocationDescription& two = Wow("Two", {&second});
    BiomeDescription& biome = Biome("Same", 6);
    BiomeSpawnSettings a = Entry(biome), b = Entry(biome);
    a.WowLocation = &one;
    b.WowLocation = &two;
    TierDescription& tier = m_Data.MakeTier("T", {0, 500}, {a, b, a, b});
    for (int threads : {1, 4, 8}) {
        m_OpenWow = {&one, &two};
        m_Pool = {&first, &second};
        TierMetadata result;
        // The arena caps how many threads the generator's parallel work may use, so the same tier
        // runs with one thread and with several; the seed stays the same, which leaves the thread
        // count as the only difference.
        tbb::task_arena(threads).execute([&] { result = Generate(tier, false); });
        ASSERT_EQ(result.Biomes.size(), 4u);
        EXPECT_EQ(result.Biomes[0].WowLocationRelicName, "First") << threads << " threads";
        for (size_t i = 1; i < 4; ++i)
            EXPECT_FALSE(result.Biomes[i].IsContainsWowLocation);
        // The second location was open and its relic was in the pool, yet it stays unclaimed
        // because the name Same had already been served.
        EXPECT_EQ(m_OpenWow, (std::vector<const LocationDescription*>{&two}));
    }
}

TEST_F(TierGeneration, AWowRoomThatCannotDoubleServesOneBranchOfItsName)
{
    for (const bool canDouble : {false, true}) {
        LocationDescription& room = Wow("Cache", {});
        room.CanDouble = canDouble;
        // The weight of 2 gives two branches of the same name from one entry, which is what lets
        // them compete for the room.
        BiomeSpawnSettings entry = Entry(Biome("B", 9), 2.0f);
        entry.WowRooms = {&room};
        TierDescription& tier = m_Data.MakeTier("T", {100, 300}, {entry});
        const TierMetadata result = Generate(tier, false);
        ASSERT_EQ(result.Biomes.size(), 2u);
        EXPECT_EQ(result.Biomes[0].RoomLocationIndex, 0);
        // RoomLocationIndex is a place in the entry's WowRooms, with -1 for none. The room needs
        // no entry in m_OpenWow, which is empty here.
        EXPECT_EQ(result.Biomes[1].RoomLocationIndex, canDouble ? 0 : -1);
        // Upwards, a branch with a wow room that cannot double gets the extra rows.
        EXPECT_EQ(Starts(result), canDouble ? (std::vector<int>{100, 112}) : (std::vector<int>{105, 122}));
    }
}

// The big branch needs 31 rows where the tier has rows 0 to 20, so it is dropped after it has
// claimed the location and the relic. Both claims have to be undone, or the rest of the wall could
// no longer place them.
TEST_F(TierGeneration, ABranchOutsideTheTiersRowsIsLeftOutAndGivesBackItsWowLocation)
{
    DraggingRelicDescription& relic = m_Data.MakeRelic("Lost");
    LocationDescription& wow = Wow("Far", {&relic});
    BiomeSpawnSettings big = Entry(Biome("Big", 30));
    big.WowLocation = &wow;
    TierDescription& tier = m_Data.MakeTier("Short", {0, 20}, {big, Entry(Biome("Small", 5))});
    m_OpenWow = {&wow};
    m_Pool = {&relic};
    const TierMetadata result = Generate(tier, false);
    ASSERT_EQ(result.Biomes.size(), 1u);
    EXPECT_EQ(result.Biomes[0].Name, "Small");
    EXPECT_EQ(result.Biomes[0].StartHeight, 0) << "the rows the big branch did not take";
    EXPECT_TRUE(m_Capture->Contains("Tier Short: branch Big needs rows"));
    EXPECT_TRUE(m_Capture->Contains("outside the tier's rows 0 to 20; it is left out"));
    EXPECT_EQ(m_OpenWow, (std::vector<const LocationDescription*>{&wow}));
    EXPECT_EQ(m_Pool, (std::vector<const DraggingRelicDescription*>{&relic}));
}

TEST_F(TierGeneration, Down4PutsItsForcedStoryRoomAfterTheLastBranch)
{
    StoryLocationDescription& fixed = m_Data.MakeStory(std::string(StoryLocationDescription::ForcedNoteKey), 6, 6);
    StoryLocationDescription& letter = m_Data.MakeStory("Letter", 6, 4);
    TierDescription& tier = m_Data.MakeTier("Down4", {-1000, -1}, {Entry(Biome("B", 9), 3.0f)});
    tier.StoryRooms.RoomType = {&m_Data.MakeHandler(0.0f, false, {&fixed}), &m_Data.MakeHandler(1.0f, true, {&letter})};
    tier.StoryRooms.Count = 2;
    const TierMetadata result = Generate(tier, true);
    // The second start shows that the letter's room takes part in the layout: after the first
    // branch at -11 and a gap of 2 the room takes 4 rows down to -17, and another gap and 10 rows
    // lead to -29. Without the room that branch would start at -23. The third one follows
    // directly, at -29 - 2 - 10 = -41.
    EXPECT_EQ(Starts(result), (std::vector<int>{-11, -29, -41}));
    ASSERT_EQ(result.Rooms.size(), 2u);
    // The forced room comes first in the list although it lies lowest, so the order of Rooms is
    // not the order of the rows.
    EXPECT_EQ(result.Rooms[0].NoteKey, StoryLocationDescription::ForcedNoteKey);
    EXPECT_EQ(result.Rooms[0].StartHeight, -43 - 6) << "below the last branch";
    EXPECT_EQ(result.Rooms[1].NoteKey, "Letter");
    EXPECT_EQ(result.Rooms[1].StartHeight, -13 - 4) << "after the first branch, the only drawn index it can take";
}

TEST_F(TierGeneration, StoryRoomsDrawnOntoOneBranchAreAllPlacedInsideTheTier)
{
    // A spacing larger than the tier: after 99 refused draws the indexes repeat.
    TierDescription& tier = m_Data.MakeTier("T", {0, 300}, {Entry(Biome("B", 9), 2.0f)});
    tier.StoryRooms.RoomType = {&m_Data.MakeHandler(1.0f, true, {&m_Data.MakeStory("Note", 6, 4)})};
    // Three rooms for two branches, so at least two of them have to share a branch whatever is
    // drawn.
    tier.StoryRooms.Count = 3;
    tier.StoryRooms.Freq = 100000;
    const TierMetadata result = Generate(tier, false);
    ASSERT_EQ(result.Rooms.size(), 3u);
    std::vector<int> rows;
    for (const StoryRoomMetadata& room : result.Rooms) {
        EXPECT_GE(room.StartHeight, 11) << "above the first branch, never at row 0";
        // A room of 4 rows ends 3 rows above its start, and that last row still has to lie in the
        // tier.
        EXPECT_LE(room.StartHeight + 3, 300);
        rows.push_back(room.StartHeight);
    }
    // std::unique only finds equal neighbours, hence the sort before it.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(std::unique(rows.begin(), rows.end()), rows.end()) << "each room has rows of its own";
}

TEST_F(TierGeneration, ARelicGoesToTheFirstZoneWithRoomForItAndNeverUnderWowContent)
{
    for (const bool wowRoom : {false, true}) {
        DraggingRelicDescription& relic = m_Data.MakeRelic("Drill");
        ZoneDescription& closed = m_Data.MakeZone("Closed", 0, 3);
        ZoneDescription& open = m_Data.MakeZone("Open", 3, 60);
        ZoneDescription& later = m_Data.MakeZone("Later", 0, 60);
        open.IsCanPlacingRelic = later.IsCanPlacingRelic = true;
        BiomeDescription& biome = m_Data.MakeSimpleBiome("B", m_Data.MakeRoom("Room", 16, 12, 5, 5), m_Size, {&closed, &open, &later});
        biome.Relics = {&relic};
        // A wow room laid with its first enter on the exit (15, 5) that covers the whole 18 x 14 grid.
        LocationDescription& cover = m_Data.MakeRoom<LocationDescription>("Cover", 18, 14, 5, 5);
        // The room is laid so that its enter falls on the branch's exit. With both at (15, 5) its
        // corner comes to (0, 0), and its 18 x 14 cells cover the branch from there, leaving no
        // cell for a relic.
        cover.Enters = {{15, 5, 0}};
        cover.Tag = &m_Size;
        cover.SpawnChance = 1.0f;
        // Both branches need the cover. With a room that cannot double the second branch would
        // stay uncovered and could take the relic, and the pool would not remain full.
        cover.CanDouble = true;
        BiomeSpawnSettings entry = Entry(biome, 2.0f);
        if (wowRoom)
            entry.WowRooms = {&cover};
        TierDescription& tier = m_Data.MakeTier("T", {-500, 500}, {entry});
        // The biome names the relic it may hold and the pool tells whether it is still to be had.
        // The second branch finds the same name in its biome but an empty pool.
        m_Pool = {&relic};
        // Both passes use the tier name T, so the lines of the earlier pass are dropped before
        // this one is counted.
        m_Capture->Clear();
        const TierMetadata result = Generate(tier, false);
        ASSERT_EQ(result.Biomes.size(), 2u);
        const BiomeMetadata& first = result.Biomes[0];
        EXPECT_EQ(first.RoomLocationIndex, wowRoom ? 0 : -1);
        EXPECT_EQ(first.IsContainsRelic, !wowRoom);
        EXPECT_TRUE(first.Zones[0].RelicName.empty());
        EXPECT_EQ(first.Zones[1].RelicName, wowRoom ? "" : "Drill");
        EXPECT_TRUE(first.Zones[2].RelicName.empty()) << "one zone relic per branch";
        EXPECT_FALSE(result.Biomes[1].IsContainsRelic) << "the relic left the pool";
        EXPECT_EQ(m_Pool.empty(), !wowRoom);
        EXPECT_EQ(m_Capture->Count(wowRoom ? "Generated relics in T " : "Generated relics in T Drill"), 1u);
    }
}

TEST_F(TierGeneration, ATierWithoutEntriesHasNoBranches)
{
    // Having no entries is no error: the tier comes back without branches and still logs its relic
    // line, with nothing after the name.
    const TierMetadata result = Generate(m_Data.MakeTier("Empty", {0, 10}, {}), false);
    EXPECT_TRUE(result.Biomes.empty());
    EXPECT_EQ(m_Capture->Count("Generated relics in Empty "), 1u);
}

} // namespace
} // namespace durnhold
