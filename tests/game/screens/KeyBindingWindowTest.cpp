// The key-binding window in the game's menu, on its shipped template and the game's own actions: staging,
// accepting, clashes, refusals, cancelling, resetting, the plate outside keyboard play, a listening cut short,
// and the stored bindings put on the actions when the game starts.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include "engine/input/InputAction.h"
#include "engine/log/Log.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/storage/PreferenceStore.h"
#include "game/input/actions/PlayerInput.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "game/screens/settings/BindingOption.h"
#include "game/screens/settings/BindingOptionsWindow.h"
#include "tests/game/screens/SettingsGame.h"

namespace durnhold::settingstest {
namespace {

using engine::input::DeviceLayout;

// Works the key-binding window inside a running game with queued device input, and follows a new
// key through the row's label, the actions' effective paths and the preference store. A row's Bind
// button starts listening, the next key is staged on the row, and the Accept button writes it to
// the store and the actions. The gameplay and menu handlers each hold their own set of actions, so
// a change is looked up in both. The last fixture starts its own game instead, because its
// preferences have to be on disk before the game boots.
class KeyBindingWindowTest : public SettingsGameTest {
protected:
    void SetUp() override
    {
        SettingsGameTest::SetUp();
        // The keyboard's own mode on a desktop: the tests' keys then switch nothing.
        InputModeUtil::SwitchTo(InputMode::KeyboardAndMouse);
        // A keyboard the input system already has is reused, so a second one is not added beside
        // it. The ids are kept because queued values are addressed to a device by id.
        auto& input = engine::input::InputSystem::Main();
        keyboard = input.FirstDevice(DeviceLayout::Keyboard) ? input.FirstDevice(DeviceLayout::Keyboard)->Id()
                                                              : input.AddDevice(DeviceLayout::Keyboard, "Keyboard").Id();
        pad = input.AddDevice(DeviceLayout::Gamepad, "Xbox Controller").Id();
        window = Open<BindingOptionsWindow>("keyBindings");
        // A failed assertion here makes the test framework skip the test body, so the tests can
        // use the window and rows 0 and 1 without checking again.
        ASSERT_NE(window, nullptr);
        ASSERT_GE(window->Options().size(), 2u);
    }
    void TearDown() override
    {
        // One test leaves keyboard play, and the mode is switched through a static call, so it is
        // put back here rather than handed to the next test.
        InputModeUtil::SwitchTo(InputMode::KeyboardAndMouse);
        SettingsGameTest::TearDown();
    }
    // An index past the last row throws from at() instead of reading beyond the list, which
    // matters for row 2, since the set-up asserts just two rows.
    BindingOption& Row(size_t i) { return *window->Options().at(i).Get(); }
    // The found action is dereferenced at once, so the name has to be one the set contains; the
    // same holds for Menus.
    engine::input::InputAction& Gameplay(const char* name) { return *game->Resolve<PlayerInputSystemHandler>().InternalInput().FindAction(name); }
    engine::input::InputAction& Menus(const char* name) { return *game->Resolve<NavigationInputSystemHandler>().Input().FindAction(name); }
    // Values are queued, so a frame must run between press and release for the press to be seen on
    // its own.
    void Tap(int device, std::uint16_t control)
    {
        engine::input::InputSystem::Main().QueueValue(device, control, {1, 0});
        game->Frames(1);
        engine::input::InputSystem::Main().QueueValue(device, control, {0, 0});
        game->Frames(6); // past the button's 50 ms
    }
    // This leaves the key staged on the row. A test that wants it stored or working must press
    // Accept afterwards.
    void Rebind(size_t row, std::uint16_t key)
    {
        Press(Row(row), "Bind");
        Tap(keyboard, key);
    }
    std::string Shown(size_t row) { return Text(Row(row), "Bind/Label"); }
    bool AcceptOpen() { return At<engine::ui::Button>(*window, "Background/Accept Button")->Interactable(); }
    static engine::PreferenceStore& Prefs() { return engine::PreferenceStore::Main(); }

    BindingOptionsWindow* window = nullptr;
    int keyboard = 0, pad = 0;
};

TEST_F(KeyBindingWindowTest, ARebindIsStagedThenStoredAtAcceptForEveryActionOfTheRowAndTheMenusCopyFollows)
{
    EXPECT_EQ(Shown(0), "W");
    Press(Row(0), "Bind");
    EXPECT_EQ(Shown(0), "_") << "listening";
    EXPECT_FALSE(engine::Screen::CursorVisible());
    EXPECT_TRUE(engine::Screen::CursorLocked());
    EXPECT_FALSE(Gameplay("Up").Enabled()) << "the row's actions are quiet while it listens";
    Tap(keyboard, SDL_SCANCODE_K);
    EXPECT_EQ(Shown(0), "K");
    EXPECT_TRUE(engine::Screen::CursorVisible());
    EXPECT_FALSE(engine::Screen::CursorLocked());
    EXPECT_TRUE(Gameplay("Up").Enabled());
    // The label already reads K while the action still answers to W: the label shows the staged
    // key, the effective path the accepted one.
    EXPECT_EQ(Gameplay("Up").Bindings()[0].EffectivePath(), "<Keyboard>/w") << "only staged: the old key still works";
    EXPECT_FALSE(Prefs().HasKey("Up0"));
    ASSERT_TRUE(AcceptOpen());
    Press(*window, "Background/Accept Button");
    // The store's key is the action's name followed by 0, matching the binding at index 0 that is
    // read from the action.
    EXPECT_EQ(Prefs().GetString("Up0"), "<Keyboard>/k");
    EXPECT_EQ(Prefs().GetString("MovingUp0"), "<Keyboard>/k") << "every action of the row";
    EXPECT_EQ(Gameplay("Up").Bindings()[0].EffectivePath(), "<Keyboard>/k");
    EXPECT_EQ(Gameplay("MovingUp").Bindings()[0].EffectivePath(), "<Keyboard>/k");
    EXPECT_EQ(Menus("Up").Bindings()[0].EffectivePath(), "<Keyboard>/k") << "the menus' set holds the action too";

    // Going back to W takes the same path through staging and Accept, but W is the default, so
    // accepting removes the stored entries instead of writing the path.
    Rebind(0, SDL_SCANCODE_W);
    Press(*window, "Background/Accept Button");
    EXPECT_FALSE(Prefs().HasKey("Up0")) << "the default path is not stored";
    EXPECT_FALSE(Prefs().HasKey("MovingUp0"));
    EXPECT_EQ(Gameplay("Up").Bindings()[0].EffectivePath(), "<Keyboard>/w");
}

TEST_F(KeyBindingWindowTest, TwoRowsOnOneKeyAreBothMarkedAndLockAcceptUntilOneChanges)
{
    const engine::Color denied = Row(0).DeniedColor;
    // Row 1 has nothing staged; it holds S as its current key. The clash is therefore found
    // between a staged key and one in use, and it marks the untouched row as well.
    Rebind(0, SDL_SCANCODE_S); // the "down" row's key
    EXPECT_TRUE(Row(0).IsDenied());
    EXPECT_TRUE(Row(1).IsDenied());
    EXPECT_EQ(At<engine::ui::Label>(Row(1), "Bind/Label")->color, denied);
    EXPECT_FALSE(AcceptOpen());
    // Only row 0 changes, yet row 1 must lose its mark and its denied colour too, so both rows
    // have to be judged again after each rebind.
    Rebind(0, SDL_SCANCODE_K);
    EXPECT_FALSE(Row(0).IsDenied());
    EXPECT_FALSE(Row(1).IsDenied());
    EXPECT_EQ(At<engine::ui::Label>(Row(1), "Bind/Label")->color, Row(1).DefaultColor);
    EXPECT_TRUE(AcceptOpen());
}

TEST_F(KeyBindingWindowTest, APadButtonIsRefusedEscapeCancelsAndNeitherStagesAnything)
{
    struct Case {
        const char* what;
        bool padButton;
    } cases[] = {{"a pad button", true}, {"escape", false}};
    // Both ways out must leave the same state: listening over, the old label back, nothing staged,
    // and the actions, cursor and Bind button usable again. The second pass also shows that the
    // row can listen again after the first.
    for (const Case& c : cases) {
        Press(Row(0), "Bind");
        if (c.padButton)
            Tap(pad, engine::input::GamepadControl::ButtonSouth);
        else
            Tap(keyboard, SDL_SCANCODE_ESCAPE);
        EXPECT_EQ(Shown(0), "W") << c.what;
        EXPECT_FALSE(Row(0).IsListening()) << c.what;
        EXPECT_FALSE(Row(0).NewInputPath().has_value()) << c.what;
        EXPECT_EQ(Gameplay("Up").Bindings()[0].EffectivePath(), "<Keyboard>/w") << c.what;
        EXPECT_TRUE(Gameplay("Up").Enabled()) << c.what;
        EXPECT_TRUE(Gameplay("MovingUp").Enabled()) << c.what;
        EXPECT_TRUE(engine::Screen::CursorVisible()) << c.what;
        EXPECT_TRUE(At<engine::ui::Button>(Row(0), "Bind")->Interactable()) << c.what;
    }
    EXPECT_FALSE(Prefs().HasKey("Up0"));
}

TEST_F(KeyBindingWindowTest, ResetRestoresEveryDefaultAndDeletesTheStoredKeysAtOnce)
{
    Rebind(0, SDL_SCANCODE_K);
    Rebind(2, SDL_SCANCODE_J);
    Press(*window, "Background/Accept Button");
    ASSERT_TRUE(Prefs().HasKey("Up0"));
    ASSERT_TRUE(Prefs().HasKey("Left0"));
    // Accept is not pressed after this: reset acts on the store and the actions directly, also for
    // row 2, which was changed in the same accept.
    Press(*window, "Background/Reset Button");
    EXPECT_FALSE(Prefs().HasKey("Up0"));
    EXPECT_FALSE(Prefs().HasKey("MovingUp0"));
    EXPECT_FALSE(Prefs().HasKey("Left0"));
    EXPECT_EQ(Gameplay("Up").Bindings()[0].EffectivePath(), "<Keyboard>/w");
    EXPECT_EQ(Gameplay("Left").Bindings()[0].EffectivePath(), "<Keyboard>/a");
    // The labels are read after a few more frames, whereas the store and the paths are checked
    // right after the press.
    game->Frames(3);
    EXPECT_EQ(Shown(0), "W");
    EXPECT_EQ(Shown(2), "A");
}

TEST_F(KeyBindingWindowTest, OutsideKeyboardPlayThePlateShowsAndTheNextNoticeTakesItAway)
{
    ASSERT_EQ(window->TextPlate(), nullptr) << "keyboard play at start";
    // No frame runs between a switch and its check, so the plate is made and removed within the
    // notice. The sequence is touch shows it, controller removes it, touch shows it again,
    // keyboard removes it.
    InputModeUtil::SwitchTo(InputMode::Touch);
    ASSERT_NE(window->TextPlate(), nullptr) << "touch play";
    InputModeUtil::SwitchTo(InputMode::XBoxController);
    EXPECT_EQ(window->TextPlate(), nullptr) << "a second notice outside keyboard play removes it";
    InputModeUtil::SwitchTo(InputMode::Touch);
    EXPECT_NE(window->TextPlate(), nullptr);
    InputModeUtil::SwitchTo(InputMode::KeyboardAndMouse);
    EXPECT_EQ(window->TextPlate(), nullptr);
}

TEST_F(KeyBindingWindowTest, ClosingTheWindowOrLosingTheRowWhileListeningGivesTheActionsAndTheCursorBack)
{
    Press(Row(0), "Bind");
    ASSERT_FALSE(Gameplay("Up").Enabled());
    // The row is still listening when its window is switched off, so the switching off itself has
    // to end the rebinding, enable the row's actions and free the cursor.
    window->Owner().SetActive(false);
    game->Frames(6);
    EXPECT_TRUE(Gameplay("Up").Enabled());
    EXPECT_TRUE(Gameplay("MovingUp").Enabled());
    EXPECT_TRUE(engine::Screen::CursorVisible());
    EXPECT_EQ(engine::input::InputSystem::Main().ListeningRebindings(), 0u);

    window->Owner().SetActive(true);
    game->Frames(2);
    Press(Row(1), "Bind");
    ASSERT_FALSE(Gameplay("Down").Enabled());
    // After this the window and its rows are gone, so the checks below go through the game's
    // actions, the screen and the input system, and not through window or Row.
    window->Owner().OwnerScene().Destroy(window->Owner());
    game->Frames(1);
    EXPECT_TRUE(Gameplay("Down").Enabled());
    EXPECT_TRUE(Gameplay("MovingDown").Enabled());
    EXPECT_TRUE(engine::Screen::CursorVisible());
    EXPECT_EQ(engine::input::InputSystem::Main().ListeningRebindings(), 0u);
}

class StoredBindingsTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
};

TEST_F(StoredBindingsTest, StoredBindingsAreOnTheActionsFromTheStartAndABadOneIsReported)
{
    // The folder is set before the store is reset, so the store made on next use belongs to the
    // temporary folder.
    engine::DataFolder::SetPath(dir.Path());
    engine::PreferenceStore::ResetMain();
    engine::PreferenceStore::Main().SetString("Up0", "<Keyboard>/k");
    engine::PreferenceStore::Main().SetString("Take0", "<Keyboard>/nothing");
    engine::PreferenceStore::Main().Save();
    // Dropping the store after saving means the game has to read the bindings back from disk, not
    // from memory left by the lines above.
    engine::PreferenceStore::ResetMain();
    engine::input::InputSystem::Main().Reset();
    // The bad path is reported while the game starts, so the capture must be in place before Boot.
    engine::ScopedCapture log;
    {
        // The inner block ends the game's life before the input system is reset below it.
        testsupport::HeadlessGame game(Content);
        game.Boot();
        ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Menu"; }, 600));
        auto& gameplay = game.Resolve<PlayerInputSystemHandler>().InternalInput();
        EXPECT_EQ(gameplay.FindAction("Up")->Bindings()[0].EffectivePath(), "<Keyboard>/k");
        EXPECT_EQ(game.Resolve<NavigationInputSystemHandler>().Input().FindAction("Up")->Bindings()[0].EffectivePath(), "<Keyboard>/k");
        // The path that names no control is passed over and the action keeps its own key, while
        // the good entry for Up still takes effect.
        EXPECT_EQ(gameplay.FindAction("Take")->Bindings()[0].EffectivePath(), "<Keyboard>/space");
        EXPECT_TRUE(log->Contains("override '<Keyboard>/nothing' names no control"));
    }
    engine::input::InputSystem::Main().Reset();
}

} // namespace
} // namespace durnhold::settingstest
