// Story room tries: the chance pick over the tier's groups, notes already read, groups used up in the run
// or the tier, the forced location of "Down4", and the cells of the chosen room.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "game/worldgen/generation/StoryRoomGenerator.h"
#include "game/worldgen/metadata/StoryRoomMetadata.h"
#include "game/worldgen/settings/StoryRoomSpawnSettings.h"
#include "tests/game/worldgen/generation/GenerationFixture.h"

namespace durnhold {
namespace {

using Handlers = std::vector<const StoryLocationsHandler*>;

// Holds the state that outlives one try. The generator appends the groups it uses to m_RunUsed and
// m_TierUsed, so the tries of one test affect each other until the test clears a list. The profile
// is wrapped again on each call, so a change to m_Profile reaches the next try.
class StoryRoomSelection : public ::testing::Test {
protected:
    StoryRoomMetadata Try(bool forced = false)
    {
        return StoryRoomGenerator::CreateMetadata(m_Settings, GenerationProfile::Of(m_Profile), m_RunUsed, m_TierUsed, forced, m_Random);
    }

    testsupport::GenerationFixture m_Data;
    testsupport::TestProfile m_Profile;
    StoryRoomSpawnSettings m_Settings;
    Handlers m_RunUsed, m_TierUsed;
    engine::Random m_Random{5};
    engine::ScopedCapture m_Capture;
};

TEST_F(StoryRoomSelection, AChosenRoomFillsWithBlocksAroundAClearingAtItsExit)
{
    StoryLocationDescription& story = m_Data.MakeStory("Camp", 12, 9);
    m_Settings.RoomType = {&m_Data.MakeHandler(1.0f, true, {&story})};
    m_Settings.ResourcesCounts = {3};
    const StoryRoomMetadata room = Try();
    ASSERT_TRUE(room.RoomData.has_value());
    EXPECT_EQ(room.NoteKey, "Camp");
    EXPECT_EQ(room.StartHeight, 0);
    // These checks compare addresses: the metadata points into m_Settings, which must live as long
    // as the room is used.
    EXPECT_EQ(room.Resource, &m_Settings.Resources) << "shared with the tier's settings";
    EXPECT_EQ(room.ResourcesCount, &m_Settings.ResourcesCounts);
    const engine::Vec3Int exit = room.RoomData->ExitPos; // (11, 2)
    for (int x = 1; x < 11; ++x)
        for (int y = 1; y < 8; ++y) {
            // Squared distance to the exit, compared with 4 squared. Cell (7, 2) gives 16 and
            // stays free; (6, 2) gives 25 and (8, 5) gives 9 + 9 = 18, so both are filled.
            const int d = (x - exit.x) * (x - exit.x) + (y - exit.y) * (y - exit.y);
            EXPECT_EQ(room.RoomData->Blocks.At(x, y), d > 16 ? 4 : 9) << x << ", " << y;
        }
    EXPECT_EQ(room.RoomData->Blocks.At(0, 2), 4) << "the enter opens";
    EXPECT_EQ(room.RoomData->Blocks.At(11, 2), 3) << "the exit stays for the story branch";
}

TEST_F(StoryRoomSelection, ReadNotesAndUsedUpGroupsAreSkipped)
{
    StoryLocationDescription& read = m_Data.MakeStory("Read");
    StoryLocationDescription& dialog = m_Data.MakeStory("Unread");
    // The note key "Unread" is not in the profile. The key of the first dialog is, and that alone
    // rules the location out.
    dialog.DialogsKeys = {{"HeardIt", false}};
    StoryLocationDescription& fresh = m_Data.MakeStory("Fresh");
    m_Profile.LastNoteKeys = {"Read", "HeardIt"};

    // Notes read, by key or by first dialog: ten passes give nothing.
    StoryLocationsHandler& readOnes = m_Data.MakeHandler(1.0f, true, {&read, &dialog});
    // Chance 1 and doubling are both allowed here, so the empty result comes from the read notes.
    m_Settings.RoomType = {&readOnes};
    EXPECT_FALSE(Try().RoomData.has_value());

    // A group that cannot double gives one room in the run and is not tried again.
    StoryLocationsHandler& once = m_Data.MakeHandler(1.0f, false, {&fresh});
    m_Settings.RoomType = {&once};
    EXPECT_EQ(Try().NoteKey, "Fresh");
    EXPECT_EQ(m_RunUsed, (Handlers{&once}));
    EXPECT_EQ(m_TierUsed, (Handlers{&once}));
    // m_RunUsed still holds the group, so the run list alone blocks the next try.
    m_TierUsed.clear(); // a new tier of the same run
    EXPECT_FALSE(Try().RoomData.has_value());

    // A doubling group may give the same location twice in one tier.
    StoryLocationsHandler& twice = m_Data.MakeHandler(1.0f, true, {&fresh});
    m_Settings.RoomType = {&twice};
    // Choosing a location does not mark its note as read, or the second try would find nothing.
    EXPECT_EQ(Try().NoteKey, "Fresh");
    EXPECT_EQ(Try().NoteKey, "Fresh");
    // Each success adds the group to the tier list again, while the run list still holds only the
    // group that cannot double.
    EXPECT_EQ(m_TierUsed, (Handlers{&twice, &twice}));
    EXPECT_EQ(m_RunUsed, (Handlers{&once}));
}

TEST_F(StoryRoomSelection, GroupsAreTriedByDescendingChanceAndChanceZeroAlmostNeverYields)
{
    StoryLocationsHandler& never = m_Data.MakeHandler(0.0f, true, {&m_Data.MakeStory("Never")});
    StoryLocationsHandler& always = m_Data.MakeHandler(1.0f, true, {&m_Data.MakeStory("Always")});
    // The lower chance is listed first, so the order checked next has to come from sorting.
    m_Settings.RoomType = {&never, &always};
    EXPECT_EQ(StoryRoomGenerator::HandlerOrder(m_Settings), (Handlers{&always, &never}));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Try().NoteKey, "Always");
    m_Settings.RoomType = {&never};
    EXPECT_FALSE(Try().RoomData.has_value());
}

TEST_F(StoryRoomSelection, Down4TakesItsFixedLocationFirstWhileItsNoteIsUnread)
{
    StoryLocationDescription& fixed = m_Data.MakeStory(std::string(StoryLocationDescription::ForcedNoteKey));
    // The forced location sits second in a group with chance 0, so it has to be found by its note
    // key, not by its position or a roll.
    StoryLocationsHandler& main = m_Data.MakeHandler(0.0f, false, {&m_Data.MakeStory("Other"), &fixed});
    StoryLocationsHandler& letters = m_Data.MakeHandler(1.0f, true, {&m_Data.MakeStory("Letter")});
    m_Settings.RoomType = {&letters, &main};

    EXPECT_EQ(Try(true).NoteKey, StoryLocationDescription::ForcedNoteKey) << "no chance roll, whatever the chance";
    EXPECT_EQ(Try(true).NoteKey, "Letter") << "its group is used in the tier: back to the chance pick";
    EXPECT_EQ(Try(false).NoteKey, "Letter");

    // With both lists emptied, the read note is the only thing left that can stop the forced pick.
    m_RunUsed.clear();
    m_TierUsed.clear();
    m_Profile.LastNoteKeys = {std::string(StoryLocationDescription::ForcedNoteKey)};
    EXPECT_EQ(Try(true).NoteKey, "Letter") << "once read, the tier picks by chance";
}

TEST_F(StoryRoomSelection, AGroupWithoutLocationsFailsAndAMissingProfileIsLoggedButPicks)
{
    StoryLocationsHandler& empty = m_Data.MakeHandler(1.0f, true, {});
    // A group with no locations throws, unlike a group whose notes are all read, which is passed
    // over.
    m_Settings.RoomType = {&empty};
    EXPECT_THROW(Try(), std::out_of_range);

    m_Settings.RoomType = {&m_Data.MakeHandler(1.0f, true, {&m_Data.MakeStory("Any")})};
    // Calls the generator directly because Try always wraps m_Profile. With no profile the pick
    // still goes ahead, and the message is logged once for the call.
    const StoryRoomMetadata room = StoryRoomGenerator::CreateMetadata(m_Settings, GenerationProfile{}, m_RunUsed, m_TierUsed, false, m_Random);
    EXPECT_EQ(room.NoteKey, "Any");
    EXPECT_EQ(m_Capture->Count("Profile is null"), 1u);
}

} // namespace
} // namespace durnhold
