// Branch building: drawing rooms by size slot, copying a room with one enter and exit, sizing and chaining
// the rooms into one grid, and the diagnostics of a combination that does not fit.
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "game/worldgen/generation/BiomeGenerator.h"
#include "game/worldgen/generation/MetadataCreatingExtensions.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "tests/game/worldgen/generation/GenerationFixture.h"

namespace durnhold {
namespace {

using engine::Vec2Int;

// GoogleTest builds a new fixture for each test, so every test starts with its own designer data,
// a generator seeded with 7 and a new log capture.
class BiomeGeneration : public ::testing::Test {
protected:
    testsupport::GenerationFixture m_Data;
    engine::Random m_Random{7};
    engine::ScopedCapture m_Capture;
};

// The 6 x 5 room gives Size (6 + 1, 5 + 1) = (7, 6), and the grid is one cell larger again each
// way, 8 x 7. The room covers columns 0 to 5 and rows 0 to 4, so column 7 and row 6 stay 0.
TEST_F(BiomeGeneration, OneRoomIsTheWholeBranchWithABorderOfEmptyCells)
{
    RoomSizeTag& size = m_Data.MakeSize(1);
    RoomDescription& room = m_Data.MakeRoom("Single", 6, 5, 1, 3);
    BiomeSpawnSettings entry = testsupport::GenerationFixture::Entry(m_Data.MakeSimpleBiome("Loam", room, size), 1.0f, size);

    const BiomeMetadata branch = BiomeGenerator::CreateMetadata(entry, "T", m_Random);
    ASSERT_EQ(branch.Rooms.size(), 1u);
    EXPECT_EQ(branch.Name, "Loam");
    EXPECT_EQ(branch.RoomLocationIndex, -1);
    EXPECT_EQ(branch.SizeTag, &size);
    EXPECT_EQ(branch.Size, (Vec2Int{7, 6}));
    EXPECT_EQ(branch.Blocks.Columns(), 8);
    EXPECT_EQ(branch.Blocks.Rows(), 7);
    EXPECT_EQ(branch.EnterHeight, 1);
    EXPECT_EQ(branch.Blocks.At(0, 1), 4) << "the entrance opens";
    EXPECT_EQ(branch.Blocks.At(5, 3), 1) << "the last exit is closed";
    EXPECT_EQ(branch.ExitPos, (Vec2Int{5, 3}));
    EXPECT_EQ(branch.Blocks.At(2, 2), 9);
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(branch.Blocks.At(x, 6), 0) << "no room covers the top row";
    for (int y = 0; y < 7; ++y)
        EXPECT_EQ(branch.Blocks.At(7, y), 0) << "no room covers the right column";
    EXPECT_TRUE(m_Capture->Contains("======T======"));
}

// CalculateRooms must run before CombineRooms: it returns the offset and sets the Size that the
// grid is made from.
TEST_F(BiomeGeneration, ChainedRoomsJoinAtTheChosenExitAndRaiseTheFirstRoomByTheStartOffset)
{
    // Room b's enter (row 5) lies 3 rows above room a's exit (row 2): the chain starts 3 rows up.
    BiomeMetadata branch;
    branch.Name = "Chain";
    branch.Rooms = {MetadataCreatingExtensions::CreateRoom(m_Data.MakeRoom("a", 5, 6, 1, 2), m_Random),
                    MetadataCreatingExtensions::CreateRoom(m_Data.MakeRoom("b", 4, 8, 5, 6), m_Random)};
    const int offset = MetadataCreatingExtensions::CalculateRooms(branch);
    EXPECT_EQ(offset, 3);
    // Width 5 + 1 + 4 + 1; height 6 + 1 + 3 (below) + max(0, 2 - 6 + 8 - 5) + 1.
    EXPECT_EQ(branch.Size, (Vec2Int{11, 11}));

    MetadataCreatingExtensions::CombineRooms(branch, offset);
    // The offset lifts all of room a: its enter goes from row 1 to 1 + 3 = 4 and its bottom wall
    // from row 0 to 3.
    EXPECT_EQ(branch.EnterHeight, 4);
    EXPECT_EQ(branch.Blocks.At(0, 4), 4);
    EXPECT_EQ(branch.Blocks.At(0, 3), 1) << "room a starts at row 3";
    EXPECT_EQ(branch.Blocks.At(0, 2), 0);
    // a's exit (4, 3 + 2) opens; b starts in that column, its enter on that row.
    EXPECT_EQ(branch.Blocks.At(4, 5), 4);
    EXPECT_EQ(branch.Blocks.At(4, 0), 1) << "b's wall below the join";
    EXPECT_EQ(branch.Blocks.At(7, 7), 1) << "b's top wall at row 0 + 8 - 1";
    EXPECT_EQ(branch.Blocks.At(7, 8), 0);
    // Room b starts at column 5 - 1 = 4 and row 2 + 3 - 5 = 0, so its exit (3, 6) lands on (7, 6).
    // As the last exit of the chain it is closed.
    EXPECT_EQ(branch.ExitPos, (Vec2Int{7, 6}));
    EXPECT_EQ(branch.Blocks.At(7, 6), 1);
}

// CreateRoom chooses from the Enters and Exits lists, which hold one cell each here, so (0, 2) and
// (5, 2) are certain. The codes set below are extra candidates in the grid only.
TEST_F(BiomeGeneration, CandidatesSharingARowOrColumnWithTheChosenOneKeepTheirCodeInTheCopy)
{
    RoomDescription& room = m_Data.MakeRoom("Exits", 6, 6, 2, 2);
    room.RoomData.Set(5, 4, 3); // same column as the exit
    room.RoomData.Set(3, 5, 3); // shares nothing with it
    room.RoomData.Set(0, 4, 2); // same column as the enter
    room.RoomData.Set(2, 0, 2); // shares nothing with it
    const RoomMetadata copy = MetadataCreatingExtensions::CreateRoom(room, m_Random);
    EXPECT_EQ(copy.ExitPos, (engine::Vec3Int{5, 2, 0}));
    EXPECT_EQ(copy.Blocks.At(5, 4), 3);
    EXPECT_EQ(copy.Blocks.At(3, 5), 1);
    EXPECT_EQ(copy.Blocks.At(0, 4), 2);
    EXPECT_EQ(copy.Blocks.At(2, 0), 1);

    // In the branch grid the kept candidates close: an exit that was not chosen becomes wall.
    BiomeMetadata branch;
    // Both doors at the join are on row 2, so the offset is 2 - 2 = 0 and the first room's cells
    // keep their coordinates in the branch grid.
    branch.Rooms = {copy, MetadataCreatingExtensions::CreateRoom(m_Data.MakeRoom("Next", 4, 6, 2, 2), m_Random)};
    MetadataCreatingExtensions::CombineRooms(branch, MetadataCreatingExtensions::CalculateRooms(branch));
    EXPECT_EQ(branch.Blocks.At(5, 4), 1);
    EXPECT_EQ(branch.Blocks.At(5, 2), 4);
    EXPECT_EQ(branch.Blocks.At(0, 4), 1);
    EXPECT_EQ(branch.Blocks.At(0, 2), 4);
}

// The first size is the only one with weight, so its count of 3 fixes the number of rooms, and
// slots 1 and 2 still read the entries with zero weight. Sizes b and c have the same count but
// give different rooms, so a room set is found by the tag object, not by its count.
TEST_F(BiomeGeneration, EachSlotTakesTheRoomSetOfItsOwnEntryWhateverSizeWasDrawn)
{
    RoomSizeTag& three = m_Data.MakeSize(3);
    RoomSizeTag& b = m_Data.MakeSize(1);
    RoomSizeTag& c = m_Data.MakeSize(1);
    BiomeDescription& biome = m_Data.MakeBiome("Sets", {{&three, {&m_Data.MakeRoom("fromA", 5, 5, 2, 2)}},
                                                        {&b, {&m_Data.MakeRoom("fromB", 5, 5, 2, 2)}},
                                                        {&c, {&m_Data.MakeRoom("fromC", 5, 5, 2, 2)}}});
    BiomeSpawnSettings entry;
    entry.Biome = &biome;
    entry.Weight = 1;
    entry.RoomWeight = {{&three, 1.0f}, {&b, 0.0f}, {&c, 0.0f}};

    const BiomeMetadata branch = BiomeGenerator::CreateMetadata(entry, "Up1", m_Random);
    ASSERT_EQ(branch.Rooms.size(), 3u);
    EXPECT_EQ(branch.Rooms[0].GridName, "fromA");
    EXPECT_EQ(branch.Rooms[1].GridName, "fromB");
    EXPECT_EQ(branch.Rooms[2].GridName, "fromC");
    // The chance is matched by a pattern that also accepts an exponent. regex_match must cover the
    // whole line, so extra text would fail it.
    bool rollLine = false;
    for (const auto& line : m_Capture->Lines())
        rollLine = rollLine || std::regex_match(line.text, std::regex(R"(====== Up1, Sets, Room Count 3, Chance [0-9.e-]+ ======)"));
    EXPECT_TRUE(rollLine);
}

TEST_F(BiomeGeneration, EntriesThatCannotGenerateFailAndEntriesWithoutRoomsGiveNone)
{
    RoomSizeTag& size = m_Data.MakeSize(1);
    BiomeDescription& biome = m_Data.MakeSimpleBiome("B", m_Data.MakeRoom("r", 5, 5, 2, 2), size);
    BiomeSpawnSettings twoSizes = testsupport::GenerationFixture::Entry(biome, 1.0f, size);
    // Three size entries are needed even when the drawn size asks for one room.
    twoSizes.RoomWeight.pop_back();
    EXPECT_THROW(BiomeGenerator::CreateMetadata(twoSizes, "T", m_Random), std::out_of_range);

    BiomeSpawnSettings tooMany = testsupport::GenerationFixture::Entry(biome, 1.0f, m_Data.MakeSize(4));
    EXPECT_THROW(BiomeGenerator::CreateMetadata(tooMany, "T", m_Random), std::out_of_range);

    // A new tag with the same count of 1 is still a different size from the one the biome lists,
    // so no set matches and the branch comes back empty instead of throwing.
    BiomeSpawnSettings noSet = testsupport::GenerationFixture::Entry(biome, 1.0f, m_Data.MakeSize(1));
    EXPECT_TRUE(BiomeGenerator::CreateMetadata(noSet, "T", m_Random).Rooms.empty()) << "a size the biome has no rooms for";

    RoomDescription& noExit = m_Data.MakeRoom("noExit", 5, 5, 2, 2);
    // The grid still holds code 3 at (4, 2), but the exit is taken from the Exits list, and an
    // empty list throws.
    noExit.Exits.clear();
    BiomeSpawnSettings broken = testsupport::GenerationFixture::Entry(m_Data.MakeSimpleBiome("C", noExit, size), 1.0f, size);
    EXPECT_THROW(BiomeGenerator::CreateMetadata(broken, "T", m_Random), std::out_of_range);
}

// Size (3, 3) gives a 4 x 4 grid for a room 5 rows high. Column 0 is drawn upwards: rows 0 to 3
// fit and row 4 is the first cell outside, hence (0, 4, 0) in the log.
TEST_F(BiomeGeneration, ARoomOutsideTheGridLogsTheCombinationAndRethrows)
{
    BiomeMetadata branch;
    branch.Name = "Cramped";
    branch.Rooms = {MetadataCreatingExtensions::CreateRoom(m_Data.MakeRoom("Big", 6, 5, 2, 2), m_Random)};
    branch.Size = {3, 3}; // too small for the room
    EXPECT_THROW(MetadataCreatingExtensions::CombineRooms(branch, 0), std::out_of_range);
    const auto lines = m_Capture->Lines();
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        EXPECT_EQ(line.severity, engine::Severity::Error);
        texts.push_back(line.text);
    }
    ASSERT_GE(texts.size(), 10u);
    EXPECT_EQ(texts[0], "Cramped");
    EXPECT_EQ(texts[1], "Size: (3, 3)");
    EXPECT_EQ(texts[2], "Current: Big");
    // Drawing fails before the branch gets the room's exit at (5, 2), so the initial value is
    // logged.
    EXPECT_EQ(texts[3], "Exit position: (0, 0)");
    EXPECT_EQ(texts[4], "(0, 4, 0) from (3, 3) (1, 1, 1)");
    EXPECT_EQ(texts[5], "0 from 1");
    // Read from row 0 up: 8 for the origin, 1 for wall, 4 for the opened enter on row 2, 1 for
    // wall. Six lines of details and four grid columns make the 10 lines checked below.
    EXPECT_EQ(texts[6], "8141") << "the room's origin is marked 8, then the grid column by column";
    EXPECT_EQ(texts.size(), 10u);
}

// Rock may stand anywhere in the first room's name, but the case must match. On a match the result
// lists the room names in chain order; otherwise, and for a branch without rooms, it holds no
// value.
TEST_F(BiomeGeneration, OnlyAFirstRoomNamedWithRockInThatCaseMakesAStartBranch)
{
    struct Case {
        const char* name;
        bool start;
    };
    for (const Case c : {Case{"RockStart", true}, Case{"rockStart", false}, Case{"StartRock", true}}) {
        BiomeMetadata branch;
        branch.Rooms.resize(2);
        branch.Rooms[0].GridName = c.name;
        branch.Rooms[1].GridName = "Next";
        const auto names = BiomeGenerator::StartDungeonNamesOf(branch);
        EXPECT_EQ(names.has_value(), c.start) << c.name;
        if (names) {
            EXPECT_EQ(*names, (std::vector<std::string>{c.name, "Next"}));
        }
    }
    EXPECT_FALSE(BiomeGenerator::StartDungeonNamesOf(BiomeMetadata{}).has_value());
}

} // namespace
} // namespace durnhold
