// The profile screen in the whole game, on the menu's own window and row templates: creating, choosing and
// removing profiles, the confirmation panel and its gamepad focus.
#include "game/ui/profile/ChooseProfileWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/ISaveRepository.h"
#include "game/ui/gamepad/GamepadSelectable.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"
#include "game/ui/profile/ChooseProfileElement.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "game/ui/windows/WindowsPool.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

// Runs the whole game without a display, with its save folder in a temporary directory, so
// profiles and files made by one test are not seen by the next.
class ChooseProfileWindowTest : public ::testing::Test {
protected:
    ChooseProfileWindowTest()
    {
        // Must come before Boot, so that whatever the game loads or saves goes to the temporary
        // folder.
        engine::DataFolder::SetPath(dir.Path());
        engine::input::InputSystem::Main().Reset();
        game = std::make_unique<testsupport::HeadlessGame>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content");
        game->Boot();
    }
    ~ChooseProfileWindowTest() override
    {
        // The game goes first, while the folder and the input system it uses are still there;
        // input is reset after that so no state reaches the next test.
        game.reset();
        engine::input::InputSystem::Main().Reset();
    }

    // Waits for the menu scene, asks for the window by name and returns it once it exists and has
    // faded in. The numbers passed to RunUntil are frame limits, so a window that fails to appear
    // ends in a failed check instead of an endless loop.
    ChooseProfileWindow& Open()
    {
        EXPECT_TRUE(game->RunUntil([&] { return game->ActiveName() == "Menu"; }, 600));
        game->Frames(1);
        WindowsAggregator::SetWindow("chooseProfile", true);
        ChooseProfileWindow* window = nullptr;
        // The condition also stores what it finds, so window holds the result once RunUntil
        // returns.
        EXPECT_TRUE(game->RunUntil([&] { return (window = game->Scenes().Active()->FindFirst<ChooseProfileWindow>()) != nullptr; }, 60));
        game->Frames(20); // faded in
        return *window;
    }
    ProfileEntityContainer& Profiles() { return game->Resolve<ProfileEntityContainer>(); }
    std::string CurrentWindow() { return WindowsAggregator::Instance()->Pool()->CurrentWindow(); }
    // Looks at the button's own active flag, not at its parents. A null button counts as not
    // shown.
    static bool Shown(engine::ui::Button* button) { return button && button->Owner().ActiveSelf(); }
    // Returns void because ASSERT_NE needs that. A failure leaves Click but not the test that
    // called it.
    static void Click(engine::ui::Button* button)
    {
        ASSERT_NE(button, nullptr);
        button->OnClick.Raise();
    }
    // Finds a panel button by its path, for example "DeletePanel/Box/Yes", and gives null if the
    // object or its Button is absent.
    engine::ui::Button* PanelButton(ChooseProfileWindow& window, const char* name)
    {
        engine::SceneObject* object = window.Owner().FindChild(std::string("DeletePanel/Box/") + name);
        return object ? object->GetComponent<engine::ui::Button>() : nullptr;
    }
    // Writes may still be under way in the background, so they are waited for first; otherwise the
    // answer would depend on timing. The file name is the profile's id followed by its name.
    bool SaveFileExists(const std::string& savename)
    {
        game->Resolve<ISaveRepository>().WaitForPendingWrites();
        return std::filesystem::exists(dir.Path() / "Saves" / (savename + ".sav"));
    }

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::HeadlessGame> game;
};

TEST_F(ChooseProfileWindowTest, CreatingInTheFirstSlotNamesTheProfileOneChoosesItAndOpensTheDifficultyWindow)
{
    ChooseProfileWindow& window = Open();
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(window.Row(i), nullptr);
        EXPECT_EQ(window.Row(i)->Text()->Text(), "New game") << i;
        EXPECT_TRUE(Shown(window.Row(i)->Create())) << i;
        EXPECT_FALSE(Shown(window.Row(i)->Choose())) << i;
        EXPECT_FALSE(Shown(window.Row(i)->Remove())) << i;
        EXPECT_FLOAT_EQ(window.Row(i)->Remove()->Owner().LocalScale().x, 1.5f);
    }
    Click(window.Row(0)->Create());
    // The slot index becomes the id, and the name is the index plus one: slot 0 holds id 0 and
    // name "1".
    ASSERT_NE(Profiles().ProfileAt(0), nullptr);
    EXPECT_EQ(Profiles().ProfileAt(0)->Name, "1");
    EXPECT_EQ(Profiles().ProfileAt(0)->Id, 0);
    EXPECT_EQ(Profiles().ChooseEntity, Profiles().ProfileAt(0));
    EXPECT_EQ(Profiles().ChooseEntity->CurrentDifficulty, Difficulty::Normal) << "until a difficulty button is clicked";
    EXPECT_EQ(window.Row(0)->Text()->Text(), "1");
    EXPECT_FALSE(Shown(window.Row(0)->Create()));
    EXPECT_TRUE(Shown(window.Row(0)->Choose()));
    EXPECT_TRUE(Shown(window.Row(0)->Remove()));
    game->Frames(30); // this window fades out first
    EXPECT_EQ(CurrentWindow(), "difficulty");
}

TEST_F(ChooseProfileWindowTest, RemovingAsksFirstYesRemovesOnlyThatSlotAndItsFileAndNoLeavesEverythingAsItWas)
{
    struct Case {
        const char* answer;
        bool removed;
    } cases[] = {{"No", false}, {"Yes", true}};
    // Both answers are given in the same window. No comes first because it has to leave the
    // profile in place for the Yes that follows.
    ChooseProfileWindow& window = Open();
    for (int i = 0; i < 3; ++i)
        Click(window.Row(i)->Create());
    // Puts the files on disk, so that a missing file later means it was removed and not that it
    // had yet to be written.
    Profiles().SaveProfiles();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Shown(window.Row(i)->Create())) << "every slot is filled";
    // Chooses the very profile that is about to be removed, to see whether the choice is cleared
    // with it.
    Profiles().ChooseEntity = Profiles().ProfileAt(1);
    GamepadSelectableGroup* main = window.MainGroup();
    GamepadSelectableGroup* panel = window.DeleteGroup();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(panel, nullptr);
    engine::ui::Button* no = PanelButton(window, "No");
    ASSERT_NE(no, nullptr);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Kept to compare identity afterwards: after No the slot must hold the same object, not an
        // equal one that was built anew.
        auto kept = Profiles().ProfileAt(1);
        // Clears any focus left by the pass before, so that the selection found on No below was
        // made by this opening of the panel.
        panel->SetSelected(nullptr, false);
        Click(window.Row(1)->Remove());
        EXPECT_TRUE(window.IsConfirming());
        EXPECT_TRUE(panel->Owner().ActiveSelf()) << "the panel shows";
        EXPECT_FALSE(main->Enabled()) << "the rows lose the gamepad";
        EXPECT_EQ(panel->CurrentSelected(), nullptr) << "the focus moves a moment later";
        // The focus is not set in the click itself, so frames must pass before it can be checked.
        game->Frames(2);
        EXPECT_EQ(panel->CurrentSelected(), no->Owner().GetComponent<GamepadSelectable>()) << "the first focus is on No, not " << (panel->CurrentSelected() ? panel->CurrentSelected()->Owner().Name() : "");

        Click(PanelButton(window, c.answer));
        EXPECT_FALSE(window.IsConfirming());
        EXPECT_FALSE(panel->Owner().ActiveSelf());
        EXPECT_TRUE(main->Enabled());
        EXPECT_EQ(Profiles().ProfileAt(1) == nullptr, c.removed);
        EXPECT_EQ(window.Row(1)->Text()->Text(), c.removed ? "New game" : "2");
        EXPECT_EQ(Shown(window.Row(1)->Create()), c.removed);
        // Slot 1 has id 1 and name "2", which makes the file "12.sav". The neighbours, checked
        // below, are "01" and "23".
        EXPECT_EQ(SaveFileExists("12"), !c.removed);
        EXPECT_EQ(Profiles().ChooseEntity == nullptr, c.removed) << "a removed chosen profile is chosen no more";
        if (!c.removed) {
            EXPECT_EQ(Profiles().ProfileAt(1), kept);
        }
        for (int other : {0, 2}) {
            EXPECT_NE(Profiles().ProfileAt(other), nullptr) << other;
            EXPECT_EQ(window.Row(other)->Text()->Text(), std::to_string(other + 1));
            EXPECT_TRUE(SaveFileExists(std::to_string(other) + std::to_string(other + 1)));
        }
    }
}

TEST_F(ChooseProfileWindowTest, ARemoveClickWhileThePanelIsUpIsIgnoredSoOneYesRemovesOneProfile)
{
    ChooseProfileWindow& window = Open();
    Click(window.Row(0)->Create());
    Click(window.Row(2)->Create());
    Click(window.Row(0)->Remove());
    // Comes while the panel still asks about slot 0. If this click replaced the question, Yes
    // would remove slot 2 and leave slot 0 in place.
    Click(window.Row(2)->Remove());
    Click(PanelButton(window, "Yes"));
    EXPECT_EQ(Profiles().ProfileAt(0), nullptr);
    ASSERT_NE(Profiles().ProfileAt(2), nullptr) << "the second click asked nothing";
    EXPECT_FALSE(window.IsConfirming());
    // The first Yes has closed the question, so this one has no slot to act on and must not fall
    // back on the last one clicked.
    Click(PanelButton(window, "Yes"));
    EXPECT_NE(Profiles().ProfileAt(2), nullptr) << "a Yes with no question removes nothing";
}

TEST_F(ChooseProfileWindowTest, ChoosingAFilledSlotMakesItTheChosenProfileAndOpensTheNextWindow)
{
    ChooseProfileWindow& window = Open();
    Click(window.Row(2)->Create());
    // Creating already chose this profile, so the choice is cleared to make sure that the later
    // one comes from the Choose button.
    Profiles().ChooseEntity = nullptr;
    // Creating also sent the player on to the next window. That change has to finish before the
    // profile window is asked for again, and the reopened window then needs its own frames to fade
    // in.
    game->Frames(30);
    WindowsAggregator::SetWindow("chooseProfile", true);
    game->Frames(30);
    ASSERT_EQ(CurrentWindow(), "chooseProfile");
    Click(window.Row(2)->Choose());
    EXPECT_EQ(Profiles().ChooseEntity, Profiles().ProfileAt(2));
    // Slot 2 was filled while slots 0 and 1 were empty, and the name is still "3": it follows the
    // slot, not the number of profiles.
    EXPECT_EQ(Profiles().ChooseEntity->Name, "3");
    game->Frames(30); // this window fades out first
    EXPECT_EQ(CurrentWindow(), "difficulty");
}

} // namespace
} // namespace durnhold
