/*
 * Holds the shipped input asset to a written table and checks the wrapper class built on it. The
 * table fixes the order, type and bindings of the actions, so an edit to the asset that changes
 * one of these fails here until the table agrees. The remaining tests cover what users of the
 * wrapper depend on: copies that keep their own state while hearing the same devices, callback
 * receivers that are registered once, and a wrapper that stays usable when its asset cannot be
 * read.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/log/Log.h"
#include "tests/game/input/InputTestSupport.h"

using namespace durnhold;
using engine::input::InputAction;
using engine::input::InputActionType;
using engine::input::InputCallbackContext;

namespace {

// One expected action with its map and its bindings. The paths are compared by index, so their
// order within a row matters as much as their text.
struct ActionRow {
    const char* map;
    const char* action;
    InputActionType type;
    const char* control;
    bool initialCheck;
    std::vector<const char*> paths; // keyboard or mouse first, then gamepad
};

const InputActionType B = InputActionType::Button;
const InputActionType V = InputActionType::Value;

// Row i is compared with action i of the asset, so a new action needs its row at the same
// position, or the rows after it are all reported as wrong. The map column is needed because
// action names repeat: Drop occurs in both Resources and BombAbility.
const std::vector<ActionRow> Table = {
    {"Moving", "Up", B, "Button", false, {"<Keyboard>/w", "<Gamepad>/leftStick/up"}},
    {"Moving", "Down", B, "Button", false, {"<Keyboard>/s", "<Gamepad>/leftStick/down"}},
    {"Moving", "Left", B, "Button", false, {"<Keyboard>/a", "<Gamepad>/leftStick/left"}},
    {"Moving", "Right", B, "Button", false, {"<Keyboard>/d", "<Gamepad>/leftStick/right"}},
    {"Resources", "Take", B, "Button", false, {"<Keyboard>/space", "<Gamepad>/buttonSouth"}},
    {"Resources", "Drop", B, "Button", false, {"<Keyboard>/q", "<Gamepad>/buttonEast"}},
    {"Interaction", "Interact", B, "Button", false, {"<Keyboard>/e", "<Gamepad>/buttonWest"}},
    {"Interaction", "Quit", B, "Button", false, {"<Keyboard>/q", "<Gamepad>/buttonEast"}},
    {"Interaction", "SkipDialog", B, "Button", false, {"<Keyboard>/space", "<Gamepad>/buttonEast"}},
    {"Turret", "Shoot", B, "Button", false, {"<Mouse>/leftButton", "<Gamepad>/rightTrigger"}},
    {"Turret", "Switch Next", V, "Button", true, {"<Keyboard>/x", "<Gamepad>/dpad/right"}},
    {"Turret", "Switch Prev", V, "Button", true, {"<Keyboard>/z", "<Gamepad>/dpad/left"}},
    {"Turret", "SwitchTurretWindow", B, "Button", false, {"<Keyboard>/ctrl", "<Gamepad>/leftShoulder"}},
    {"Spider", "Docking", B, "Button", false, {"<Keyboard>/r", "<Gamepad>/buttonEast"}},
    {"Spider", "Undocking", B, "Button", false, {"<Keyboard>/r", "<Gamepad>/buttonEast"}},
    {"Spider", "PlayerAttaching", B, "Button", false, {"<Keyboard>/e", "<Gamepad>/buttonWest"}},
    {"Spider", "PlayerDeattaching", B, "Button", false, {"<Keyboard>/e", "<Gamepad>/buttonWest"}},
    {"Spider", "ShopOpening", B, "Button", false, {"<Keyboard>/f", "<Gamepad>/buttonNorth"}},
    {"Spider", "MovingUp", B, "Button", false, {"<Keyboard>/w", "<Gamepad>/leftStick/up"}},
    {"Spider", "MovingDown", B, "Button", false, {"<Keyboard>/s", "<Gamepad>/leftStick/down"}},
    {"BombAbility", "Drop", B, "Button", false, {"<Keyboard>/e", "<Gamepad>/buttonEast"}},
    {"ShopAbilities", "Rocket Ability", B, "Button", false, {"<Keyboard>/1", "<Gamepad>/leftTrigger"}},
    {"ShopAbilities", "Dash Up", B, "Button", false, {"<Keyboard>/2"}},
    {"ShopAbilities", "Dash Down", B, "Button", false, {"<Keyboard>/3"}},
    {"ShopAbilities", "ShockWave", B, "Button", false, {"<Keyboard>/6"}},
    {"ShopAbilities", "Scanner", B, "Button", false, {"<Keyboard>/4"}},
    {"ShopAbilities", "TeslaCoil", B, "Button", false, {"<Keyboard>/5"}},
    {"ShopAbilities", "Dash Gamepad", B, "Button", false, {"<Gamepad>/buttonSouth"}},
    {"Targeting", "MouseAim", V, "Vector2", true, {"<Mouse>/position"}},
    {"Targeting", "GamepadAim", V, "Vector2", true, {"<Gamepad>/rightStick"}},
    {"Targeting", "Primary", B, "Button", false, {"<Mouse>/leftButton", "<Gamepad>/rightTrigger"}},
    {"Targeting", "Alternative", B, "Button", false, {"<Mouse>/rightButton", "<Gamepad>/leftTrigger"}},
    {"Navigation", "TabNext", B, "Button", false, {"<Keyboard>/d", "<Gamepad>/rightShoulder"}},
    {"Navigation", "TabPrev", B, "Button", false, {"<Keyboard>/a", "<Gamepad>/leftShoulder"}},
    {"Navigation", "Cancel", B, "Button", false, {"<Gamepad>/buttonEast"}},
    {"Navigation", "ConfirmChoice", B, "Button", false, {"<Keyboard>/enter", "<Gamepad>/buttonSouth"}},
    {"Navigation", "ConfirmChoiceAlternative", B, "Button", false, {"<Gamepad>/rightShoulder"}},
    {"Navigation", "Confirm2ndAction", B, "Button", false, {"<Gamepad>/buttonEast"}},
    {"Navigation", "Confirm3rdAction", B, "Button", false, {"<Gamepad>/buttonNorth"}},
    {"Navigation", "Select", V, "Vector2", true, {"<Gamepad>/leftStick"}},
    {"Navigation", "AlternativeSelect", V, "Vector2", true, {"<Gamepad>/rightStick"}},
    {"Navigation", "SelectDPad", V, "Vector2", true, {"<Gamepad>/dpad"}},
    {"Navigation", "DPadUp", V, "Vector2", true, {"<Gamepad>/dpad/up"}},
    {"Navigation", "DPadDown", V, "Vector2", true, {"<Gamepad>/dpad/down"}},
    {"Navigation", "Start", B, "Button", false, {"<Keyboard>/escape", "<Gamepad>/start"}},
    {"Navigation", "KeyboardAndMousAnyKey", B, "Button", false, {"<Keyboard>/anyKey", "<Mouse>/press"}},
    {"RelicAbilities", "HeroDash", B, "Button", false, {"<Keyboard>/leftShift", "<Gamepad>/buttonSouth"}},
    {"Construction", "Build", B, "Button", false, {"<Keyboard>/b"}},
    {"Construction", "BuildGamepad", B, "Button", false, {"<Gamepad>/leftTrigger"}},
};

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class PlayerInputTest : public durnhold::testing::InputTest {};

} // namespace

TEST_F(PlayerInputTest, TheAssetHoldsTheElevenMapsInTableOrder)
{
    // The capture has to exist before the wrapper is constructed in order to catch errors logged
    // while the asset is loaded.
    engine::ScopedCapture log;
    PlayerInput input;
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u) << "the shipped asset loads cleanly";
    const auto& asset = input.asset();
    EXPECT_EQ(asset.Name(), "PlayerInput");
    // These two are ASSERTs because the loop below indexes the asset's actions by table row; with
    // fewer actions it would read past the end.
    ASSERT_EQ(asset.Maps().size(), 11u);
    ASSERT_EQ(asset.Actions().size(), 49u);
    size_t bindings = 0;
    std::vector<std::string> ids;
    for (size_t i = 0; i < Table.size(); ++i) {
        const ActionRow& row = Table[i];
        const InputAction& action = *asset.Actions()[i];
        SCOPED_TRACE(std::string(row.map) + "/" + row.action);
        EXPECT_EQ(action.Map()->Name(), row.map);
        EXPECT_EQ(action.Name(), row.action);
        EXPECT_EQ(action.Type(), row.type);
        EXPECT_EQ(action.ExpectedControlType(), row.control);
        EXPECT_EQ(action.InitialStateCheck(), row.initialCheck);
        // Stops the test on a mismatch, since the inner loop indexes the bindings by the row's
        // paths.
        ASSERT_EQ(action.Bindings().size(), row.paths.size());
        for (size_t b = 0; b < row.paths.size(); ++b) {
            EXPECT_EQ(action.Bindings()[b].path, row.paths[b]);
            EXPECT_TRUE(action.Bindings()[b].resolved);
            ids.push_back(action.Bindings()[b].id);
        }
        ids.push_back(action.Id());
        bindings += action.Bindings().size();
    }
    // The sum over the rows, most of which have two bindings and some just one, such as Dash Up
    // and Cancel.
    EXPECT_EQ(bindings, 79u);
    std::sort(ids.begin(), ids.end());
    // Sorting brings equal ids together, so a neighbouring pair is enough to find a duplicate. The
    // list holds 79 binding ids and 49 action ids, 128 in all, which means an action may not share
    // an id with a binding either.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "every action and binding has its own id";
    // The typed fields are the asset's actions, found by their asset names.
    EXPECT_EQ(&input.Turret().SwitchNext(), input.FindAction("Switch Next"));
    EXPECT_EQ(input.FindAction("SwitchNext"), nullptr);
    EXPECT_EQ(&input.ShopAbilities().RocketAbility(), input.FindAction("Rocket Ability"));
    EXPECT_NE(&input.Resources().Drop(), &input.BombAbility().Drop());
    EXPECT_TRUE(input.Moving().enabled() == false) << "a fresh copy starts disabled; its service enables it";
}

TEST_F(PlayerInputTest, TwoWrappersKeepSeparateStatesAndOnePressReachesBoth)
{
    PlayerInput first, second;
    first.Enable();
    second.Enable();
    Update();
    std::vector<std::string> heard;
    for (auto* input : {&first, &second}) {
        const std::string who = input == &first ? "first " : "second ";
        // The owner's name and the action pointer are captured by value because both loop
        // variables are gone by the time the press arrives. Listening to Started alone gives one
        // line per action for a press.
        for (InputAction* a : input->Actions())
            a->Started.Add([&heard, who, a](const InputCallbackContext&) { heard.push_back(who + a->FullName()); });
    }
    Press("<Keyboard>/e");
    Update();
    // The five actions that the e key drives, in asset order. The any-key action is among them
    // because e is a key like the rest. With two wrappers this makes ten lines, all of the first
    // copy's before the second's.
    const std::vector<std::string> each = {"Interaction/Interact", "Spider/PlayerAttaching", "Spider/PlayerDeattaching",
                                           "BombAbility/Drop", "Navigation/KeyboardAndMousAnyKey"};
    std::vector<std::string> expected;
    for (const char* who : {"first ", "second "})
        for (const auto& name : each)
            expected.push_back(who + name);
    EXPECT_EQ(heard, expected);

    // An override on one copy leaves the other on the default binding; disabling one leaves the other live.
    Release("<Keyboard>/e");
    Update();
    // Index 0 is the keyboard binding of Interact, and the gamepad one follows at 1. EffectivePath
    // gives the path in force, so the second copy still answering with e shows that the override
    // stayed with the first.
    ASSERT_TRUE(first.Interaction().Interact().ApplyBindingOverride(0, "<Keyboard>/g"));
    EXPECT_EQ(second.Interaction().Interact().Bindings()[0].EffectivePath(), "<Keyboard>/e");
    first.Disable();
    Press("<Keyboard>/e");
    Update();
    // The key is still down at this point. Both copies saw the same device change, and the
    // disabled one did not act on it.
    EXPECT_TRUE(second.Interaction().Interact().IsPressed());
    EXPECT_FALSE(first.Interaction().Interact().IsPressed());
}

namespace {
// Counts the calls of all four directions in one number. A receiver is called for each phase of an
// action, so one tap of a bound key adds 3.
struct MovingReceiver : PlayerInput::IMovingActions {
    int calls = 0;
    void OnUp(const InputCallbackContext&) override { ++calls; }
    void OnDown(const InputCallbackContext&) override { ++calls; }
    void OnLeft(const InputCallbackContext&) override { ++calls; }
    void OnRight(const InputCallbackContext&) override { ++calls; }
};
} // namespace

TEST_F(PlayerInputTest, ReceiversAreRegisteredOnceAndSetCallbacksWithNoneDropsThemAll)
{
    PlayerInput input;
    input.Enable();
    MovingReceiver a, b;
    input.Moving().AddCallbacks(&a);
    input.Moving().AddCallbacks(&a);
    input.Moving().AddCallbacks(&b);
    // A null receiver is accepted and ignored.
    input.Moving().AddCallbacks(nullptr);
    Tap("<Keyboard>/w");
    // The receiver was added twice. Had both registrations counted, the tap would have given 6.
    EXPECT_EQ(a.calls, 3) << "started, performed, canceled: once each";
    EXPECT_EQ(b.calls, 3);
    input.Moving().RemoveCallbacks(&b);
    // Removing a receiver that is no longer registered has no effect and leaves the other one in
    // place, as the next tap shows.
    input.Moving().RemoveCallbacks(&b);
    Tap("<Keyboard>/w");
    EXPECT_EQ(a.calls, 6);
    EXPECT_EQ(b.calls, 3);
    input.Moving().SetCallbacks(nullptr);
    Tap("<Keyboard>/w");
    EXPECT_EQ(a.calls, 6);
    // Replaces the receivers with b alone: a stays at 6 while b goes from 3 to 6. Tapping a
    // different key shows that the new receiver is attached to the map's other actions as well.
    input.Moving().SetCallbacks(&b);
    Tap("<Keyboard>/a");
    EXPECT_EQ(b.calls, 6);
}

TEST_F(PlayerInputTest, AMissingAssetIsReportedAndTheWrapperStillWorksWithoutControls)
{
    // Opened before the load, because one expected message concerns reading the file and the other
    // the map that the wrapper then fails to find.
    engine::ScopedCapture log;
    PlayerInput::LoadAssetText("/nonexistent/content");
    {
        PlayerInput input;
        input.Enable();
        Tap("<Keyboard>/w");
        EXPECT_EQ(input.Moving().Up().ReadValueFloat(), 0.0f);
        // The action exists under its asset name even though no asset was read, so callers can go
        // on using the accessors without testing for a missing map.
        EXPECT_EQ(input.Turret().SwitchNext().Name(), "Switch Next");
    }
    EXPECT_TRUE(log->Contains("/nonexistent/content/Input/PlayerInput.inputactions: cannot be read"));
    EXPECT_TRUE(log->Contains("Input/PlayerInput.inputactions: map 'Moving' is missing; its actions do nothing"));
    // The loaded text is shared state that wrappers built later depend on, so the real one is put
    // back once the wrapper above has left its scope.
    PlayerInput::LoadAssetText(DURNHOLD_SOURCE_DIR "/content");
}
