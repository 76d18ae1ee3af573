// The story rooms' zones: a conversation line by line in its bubble, leaving in the middle of it, a letter
// read twice quickly, a relic zone on an item that is no relic, and the room cover.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/loot/ResourceView.h"
#include "game/wall/story/DialogTrigger.h"
#include "game/wall/story/DialogView.h"
#include "game/wall/story/FadeRoomBackground.h"
#include "game/wall/story/KeyView.h"
#include "game/wall/story/LetterNoteView.h"
#include "game/wall/story/LetterTrigger.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/wall/story/StoryTestSupport.h"

namespace durnhold {
namespace {

using Line = StoryLocationDescription::Dialog;

// A test builds its zone, walks the hero in and out with Enter and Exit, raises the input events
// by hand, and then reads the zone's state and the profile's LastNoteKeys.
class ZonesTest : public storytest::StoryFixture {
protected:
    // Builds a talk zone named "Talk". The fields and injected services are set before Init hands
    // over the lines. The lambda captures `lines` by reference, so Zone has to run it before Talk
    // returns.
    DialogTrigger& Talk(std::vector<Line> lines)
    {
        return Zone<DialogTrigger>("Talk", [&](DialogTrigger& d) {
            d.LayerMask = HeroMask;
            d.ZoneObjectPaths = {"TalkPrompt"};
            d.ViewPrefab = Template("Templates/Story/DialogBubble");
            d.Offset = {0.0f, 2.0f};
            d.Inject(&input, &factory, &player, service.get());
            d.Init(lines);
        });
    }
    // Relies on the naming scheme: zone "Talk" has a child "TalkPrompt", looked up as
    // "Talk/TalkPrompt". The child must exist even while the prompt is hidden, because only its
    // active flag is read.
    bool PromptShown(const std::string& zone) { return scene->Find(zone + "/" + zone + "Prompt")->ActiveSelf(); }
    // Counts how often the key occurs instead of asking whether it is there, so a note stored
    // twice gives 2 and fails the once-only checks.
    int Recorded(const std::string& key) const
    {
        return static_cast<int>(std::count(profile->LastNoteKeys.begin(), profile->LastNoteKeys.end(), key));
    }
};

TEST_F(ZonesTest, ThreeLinesTakeOneInteractionAndThreeSkipsAndThePromptComesBack)
{
    DialogTrigger& talk = Talk({{"line_a", true}, {"line_b", false}, {"line_c", true}});
    ASSERT_NE(talk.View(), nullptr);
    EXPECT_FALSE(talk.View()->Owner().ActiveSelf());
    EXPECT_FALSE(PromptShown("Talk"));

    input.OnInteract().Raise(); // outside: nothing
    EXPECT_FALSE(talk.IsInteraction());
    input.OnSkip().Raise();
    // An index of -1 means that no conversation is running, so a skip raised outside the zone must
    // leave it there.
    EXPECT_EQ(talk.CurrentDialogIndex(), -1);

    Enter();
    EXPECT_TRUE(PromptShown("Talk"));
    // The hero moves before the interaction because the bubble takes its place when the line is
    // shown. With the offset {0, 2} from Talk, a hero at (3, 4) gives a bubble at (3, 6).
    player.Hero()->position = {3.0f, 4.0f};
    input.OnInteract().Raise();
    EXPECT_TRUE(talk.IsInteraction());
    EXPECT_EQ(talk.CurrentDialogIndex(), 0);
    EXPECT_EQ(talk.View()->Term(), "line_a");
    // A hero line stands over the hero where he was when it was shown.
    EXPECT_FLOAT_EQ(talk.View()->Owner().Position().x, 3.0f);
    EXPECT_FLOAT_EQ(talk.View()->Owner().Position().y, 6.0f);
    // The prompt gets a tenth of a second to go away here, whereas after the last skip it is
    // expected back at once.
    Seconds(0.1f);
    EXPECT_FALSE(PromptShown("Talk"));
    input.OnInteract().Raise(); // while talking: ignored
    EXPECT_EQ(talk.CurrentDialogIndex(), 0);

    input.OnSkip().Raise();
    EXPECT_EQ(talk.View()->Term(), "line_b");
    input.OnSkip().Raise();
    EXPECT_EQ(talk.View()->Term(), "line_c");
    EXPECT_TRUE(talk.IsInteraction());
    // Nothing is recorded while lines remain. The third skip moves past index 2, which ends the
    // talk, resets the index to -1 and records the first line's key.
    EXPECT_EQ(Recorded("line_a"), 0);
    input.OnSkip().Raise();
    EXPECT_FALSE(talk.IsInteraction());
    EXPECT_EQ(talk.CurrentDialogIndex(), -1);
    EXPECT_FALSE(talk.View()->Owner().ActiveSelf());
    EXPECT_TRUE(PromptShown("Talk"));
    EXPECT_EQ(Recorded("line_a"), 1);
}

TEST_F(ZonesTest, LeavingMidTalkHidesTheBubbleAndTheNextTalkStartsAtTheFirstLine)
{
    DialogTrigger& talk = Talk({{"line_a", false}, {"line_b", false}, {"line_c", false}});
    Enter();
    input.OnInteract().Raise();
    input.OnSkip().Raise();
    EXPECT_EQ(talk.CurrentDialogIndex(), 1);
    // Leaving ends the talk just as the last skip does: bubble hidden, index reset, first key
    // recorded. That record is the one counted at the end of the test, as the second talk is still
    // running there.
    Exit();
    EXPECT_FALSE(talk.View()->Owner().ActiveSelf());
    EXPECT_FALSE(talk.IsInteraction());
    EXPECT_EQ(talk.CurrentDialogIndex(), -1);
    EXPECT_FALSE(PromptShown("Talk"));
    input.OnSkip().Raise(); // no conversation: ignored
    EXPECT_EQ(talk.CurrentDialogIndex(), -1);

    Enter();
    input.OnInteract().Raise();
    EXPECT_EQ(talk.CurrentDialogIndex(), 0);
    EXPECT_EQ(talk.View()->Term(), "line_a");
    // Recorded once, however often the talk ends.
    EXPECT_EQ(Recorded("line_a"), 1);
}

TEST_F(ZonesTest, OnlyTheCountedLayersEnterAndAWalkThroughRecordsTheConversationOnce)
{
    DialogTrigger& talk = Talk({{"line_a", false}});
    // Enters with a collider outside HeroMask through the relay itself, so that only the layer
    // check can keep the zone from counting it.
    relay->InvokeEnter(*otherCollider);
    EXPECT_FALSE(talk.IsInZone());
    // Three passes without an interaction would leave three keys if each exit recorded. Comparing
    // the whole list also shows that no other key was added.
    for (int i = 0; i < 3; ++i) {
        Enter();
        EXPECT_TRUE(talk.IsInZone());
        Exit();
    }
    // Leaving records the first line's key (world generation reads it), once.
    EXPECT_EQ(profile->LastNoteKeys, std::vector<std::string>{"line_a"});
    // The service answers true for the first mark of a key in a run and false afterwards. "other"
    // is a fresh key, so the marks left by the talk do not matter.
    EXPECT_TRUE(service->MarkOncePerRun("other"));
    EXPECT_FALSE(service->MarkOncePerRun("other"));
}

TEST_F(ZonesTest, AConversationWithoutLinesLogsItsZoneAndDoesNothing)
{
    DialogTrigger& talk = Talk({});
    // The capture starts after the zone is built, so the message must come from entering,
    // interacting or leaving. How often it is repeated is left open.
    engine::ScopedCapture log;
    Enter();
    input.OnInteract().Raise();
    EXPECT_FALSE(talk.IsInteraction());
    Exit();
    EXPECT_TRUE(profile->LastNoteKeys.empty());
    EXPECT_GE(log->Count("[DialogTrigger] Talk: the conversation has no lines"), 1u);
}

TEST_F(ZonesTest, ALetterReadTwiceQuicklyOpensOnceAndIsRecordedOnce)
{
    LetterTrigger& letter = Zone<LetterTrigger>("Read", [&](LetterTrigger& l) {
        l.LayerMask = HeroMask;
        l.ZoneObjectPath = "ReadPrompt";
        l.ViewPrefab = Template("Templates/Story/Letter");
        l.NoteKey = "note_lost_letter";
        l.Inject(&input, &factory, service.get());
    });
    ASSERT_NE(letter.View(), nullptr);
    EXPECT_FALSE(letter.View()->ActiveSelf());
    // Walking through reads nothing.
    Enter();
    EXPECT_TRUE(PromptShown("Read"));
    Exit();
    EXPECT_FALSE(PromptShown("Read"));
    input.OnInteract().Raise();
    Seconds(0.2f);
    EXPECT_FALSE(letter.View()->ActiveSelf());
    EXPECT_TRUE(profile->LastNoteKeys.empty());

    Enter();
    input.OnInteract().Raise();
    // The second interaction comes before any time has passed, while the letter is still opening.
    // It must neither open nor record the letter again.
    input.OnInteract().Raise();
    Seconds(0.2f);
    EXPECT_TRUE(letter.View()->ActiveSelf());
    LetterNoteView* view = letter.View()->GetComponent<LetterNoteView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->NoteKey(), "note_lost_letter");
    EXPECT_EQ(Recorded("note_lost_letter"), 1);
    input.OnInteract().Raise(); // shown: ignored
    Seconds(0.2f);
    // The hero still stands in the zone, so after closing, one interaction opens the letter again.
    // The note's key was already recorded in this run and stays at one entry.
    view->Close();
    input.OnInteract().Raise();
    Seconds(0.2f);
    EXPECT_TRUE(letter.View()->ActiveSelf());
    EXPECT_EQ(Recorded("note_lost_letter"), 1);
}

TEST_F(ZonesTest, ARelicZoneOnAnItemThatIsNoRelicLogsAndStillRemovesTheView)
{
    engine::SceneObject& view = scene->CreateObject("OreView");
    // The fixture's relay is pointed at this view's own trigger, so that the Enter below reaches
    // the KeyView.
    relay = &view.AddComponent<durnhold::Trigger>();
    KeyView& key = view.AddComponent<KeyView>();
    key.LayerMask = HeroMask;
    key.Inject(&input, &factory, nullptr, service.get());
    DraggingResourceDescription ore;
    // KeyView gets a raw pointer in Init. The local shared pointer keeps the item alive even after
    // the pickup has taken it out of LevelResources.
    auto item = std::make_shared<ResourceEntity>(&ore, &factory);
    service->LevelResources().push_back(item);
    key.Init(item.get());
    int pickups = 0;
    key.OnPickup.Add([&] { ++pickups; });
    Frames(1);
    engine::ScopedCapture log;
    Enter();
    input.OnInteract().Raise();
    EXPECT_EQ(log->Count("Can pick up relics only!"), 1u);
    EXPECT_EQ(pickups, 0);
    // The view is looked up a frame after the failed pickup. The item leaves the list and the view
    // goes, although OnPickup was never raised.
    Frames(1);
    EXPECT_EQ(scene->Find("OreView"), nullptr);
    EXPECT_TRUE(service->LevelResources().empty());
}

TEST_F(ZonesTest, TheCoverHidesTheRoomUntilItIsShown)
{
    engine::SceneObject& room = scene->CreateObject("Room");
    auto& cover = room.AddComponent<engine::SpriteRenderer>();
    // The cover starts switched off, so finding it shown a frame later proves that
    // FadeRoomBackground turned it on itself.
    cover.SetEnabled(false);
    auto& fade = room.AddComponent<FadeRoomBackground>();
    Frames(1);
    EXPECT_TRUE(fade.IsCoverShown());
    engine::ScopedCapture log;
    // Show refers to the room, not to the cover: it switches the cover's renderer off.
    fade.Show();
    EXPECT_FALSE(cover.Enabled());
    EXPECT_EQ(log->Count("FadeRoomBackground is False"), 1u);
}

} // namespace
} // namespace durnhold
