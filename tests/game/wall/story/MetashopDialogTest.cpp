// The hub's one-time conversations: two key conversations on one start in their order, each marked read after
// its last line, one already read skipped, and the names the profile stores.
#include <gtest/gtest.h>

#include "game/wall/story/DialogView.h"
#include "game/wall/story/MetashopDialog.h"
#include "tests/game/wall/story/StoryTestSupport.h"

namespace durnhold {
namespace {

// Leaves its events public so that a test can press a button by raising one. The tests below use
// skip to move the conversation on.
class StandInInteract final : public IInteractInput {
public:
    engine::Event<>& OnInteract() override { return interact; }
    engine::Event<>& OnSkip() override { return skip; }
    engine::Event<>& OnQuitInteraction() override { return quit; }
    engine::Event<> interact, skip, quit;
};

class MetashopDialogTest : public storytest::StoryFixture {
protected:
    // Builds a conversation that needs at least this many keys. The slots are injected by hand,
    // since it reads the key count and the names already read from the profile.
    std::unique_ptr<KeyQuantityPrediction> Keys(int count, std::vector<StoryLocationDescription::Dialog> lines)
    {
        auto p = std::make_unique<KeyQuantityPrediction>();
        p->KeyQuantityForDialog = count;
        p->Dialogs = std::move(lines);
        p->Inject(&slots);
        return p;
    }
    // Builds a hub with a bubble and two speaking points as its children. The component finds them
    // by name, so the children and the three paths must be in place before Inject and the first
    // frames.
    MetashopDialog& Hub(std::vector<std::unique_ptr<DialogPredictionBase>> predictions)
    {
        engine::SceneObject& hub = scene->CreateObject("Hub");
        engine::SceneObject* bubble = factory.Instantiate(*Template("Templates/Story/DialogBubble"), &hub);
        bubble->SetName("Bubble");
        // The two points lie on opposite sides of the hub, so the bubble's x tells who is
        // speaking: -3 for the player, 4 for the other side.
        scene->CreateObject("HeroPoint", &hub).SetPosition({-3.0f, 2.0f});
        scene->CreateObject("NpcPoint", &hub).SetPosition({4.0f, 3.0f});
        MetashopDialog& dialog = hub.AddComponent<MetashopDialog>();
        dialog.Predictions = std::move(predictions);
        dialog.DialogViewPath = "Bubble";
        dialog.PlayerDialogPointPath = "HeroPoint";
        dialog.NpcDialogPointPath = "NpcPoint";
        dialog.Inject(&factory, &interact);
        // Gives the hub time to begin, so the first line is already on show when a test gets the
        // hub back.
        Frames(2);
        return dialog;
    }
    // An absent view and a hidden one both read as an empty string, so "" means that no line is on
    // show.
    std::string Shown(MetashopDialog& d) { return d.View() && d.View()->Owner().ActiveSelf() ? d.View()->Term() : std::string(); }

    StandInInteract interact;
};

TEST_F(MetashopDialogTest, FiveKeysPlayTheThreeKeyConversationThenTheFiveKeyOneEachMarkedAfterItsLastLine)
{
    // Five keys satisfy the conversations for 3 and 5 but not the one for 6, which must neither be
    // shown nor marked.
    profile->KeyQuantity = 5;
    std::vector<std::unique_ptr<DialogPredictionBase>> list;
    // The flag marks a line as the player's: three_b has it and appears at x = -3, while three_a
    // appears at x = 4.
    list.push_back(Keys(3, {{"three_a", false}, {"three_b", true}}));
    list.push_back(Keys(5, {{"five_a", false}}));
    list.push_back(Keys(6, {{"six_a", false}}));
    MetashopDialog& hub = Hub(std::move(list));
    EXPECT_TRUE(hub.IsInteracted());
    EXPECT_EQ(Shown(hub), "three_a");
    EXPECT_FLOAT_EQ(hub.View()->Owner().Position().x, 4.0f);
    interact.skip.Raise();
    EXPECT_EQ(Shown(hub), "three_b");
    EXPECT_FLOAT_EQ(hub.View()->Owner().Position().x, -3.0f);
    // The last line is on show but not yet finished, so nothing is stored. The skip below finishes
    // it, and only then is the name written.
    EXPECT_TRUE(profile->MetashopDialogsReaded.empty());
    interact.skip.Raise();
    Frames(2);
    // The stored name joins the kind, the key count and the first line, here
    // "KeyQuantityPrediction", 3 and "three_a". Changing any of them in the data makes a
    // conversation count as unread in existing profiles.
    EXPECT_EQ(profile->MetashopDialogsReaded, std::vector<std::string>{"KeyQuantityPrediction3three_a"});
    EXPECT_EQ(Shown(hub), "five_a");
    interact.skip.Raise();
    Frames(2);
    EXPECT_EQ(profile->MetashopDialogsReaded, (std::vector<std::string>{"KeyQuantityPrediction3three_a", "KeyQuantityPrediction5five_a"}));
    EXPECT_EQ(Shown(hub), "");
    EXPECT_FALSE(hub.IsInteracted());
    interact.skip.Raise(); // nothing plays: ignored
    EXPECT_EQ(profile->MetashopDialogsReaded.size(), 2u);
}

TEST_F(MetashopDialogTest, AStoredNameIsSkippedThoughItsConditionHolds)
{
    profile->KeyQuantity = 5;
    // Both conversations below have enough keys, so this stored name alone holds back the first.
    // It has to match the generated name exactly.
    profile->MetashopDialogsReaded = {"KeyQuantityPrediction3three_a"};
    std::vector<std::unique_ptr<DialogPredictionBase>> list;
    list.push_back(Keys(3, {{"three_a", false}}));
    list.push_back(Keys(4, {{"four_a", false}}));
    MetashopDialog& hub = Hub(std::move(list));
    EXPECT_EQ(Shown(hub), "four_a");
    interact.skip.Raise();
    Frames(2);
    EXPECT_EQ(profile->MetashopDialogsReaded, (std::vector<std::string>{"KeyQuantityPrediction3three_a", "KeyQuantityPrediction4four_a"}));
}

TEST_F(MetashopDialogTest, ThePredictionsNameThemselvesAfterTheirKindAndFirstLine)
{
    CoreFindPrediction core;
    core.Dialogs = {{"core_line", false}};
    core.Inject(&slots);
    BossDeathPrediction boss;
    boss.Dialogs = {{"boss_line", false}};
    boss.Inject(&slots);
    // These two kinds have no key count, so their names are just the kind followed by the first
    // line.
    EXPECT_EQ(core.PredictionName(), "CoreFindPredictioncore_line");
    EXPECT_EQ(boss.PredictionName(), "BossDeathPredictionboss_line");
    EXPECT_FALSE(core.IsStartPrediction());
    profile->IsCoreFind = true;
    EXPECT_TRUE(core.IsStartPrediction());
    // Marking twice stores the name once. Afterwards the prediction no longer starts although
    // IsCoreFind is still true, because the stored name outweighs the condition.
    core.SetDirty();
    core.SetDirty();
    EXPECT_EQ(profile->MetashopDialogsReaded, std::vector<std::string>{"CoreFindPredictioncore_line"});
    EXPECT_FALSE(core.IsStartPrediction());
}

} // namespace
} // namespace durnhold
