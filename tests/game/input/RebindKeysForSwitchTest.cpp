// The Switch pads' face-button swap: on under the Switch mode, back under any other, idle otherwise.
#include <string>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "game/porting/input/PortingLogs.h"
#include "game/porting/input/RebindKeysForSwitch.h"
#include "engine/log/Log.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"
#include "tests/game/input/InputTestSupport.h"

using namespace durnhold;

namespace {
// Gives the effective path of the first gamepad binding in binding order, so a keyboard binding
// listed earlier is passed over. With no gamepad binding it returns an empty string, which then
// shows up as a failed comparison. The action must exist, because the result of FindAction is used
// unchecked.
std::string PadPath(PlayerInput& input, const char* action)
{
    for (const auto& binding : input.FindAction(action)->Bindings())
        if (binding.EffectivePath().find("<Gamepad>") != std::string::npos)
            return binding.EffectivePath();
    return {};
}
} // namespace

class RebindKeysForSwitchTest : public durnhold::testing::InputTest {};

TEST_F(RebindKeysForSwitchTest, TheFaceButtonsTradePlacesOnlyUnderTheSwitchMode)
{
    PlayerInputSystemHandler dispatcher;
    PlayerInput& input = dispatcher.InternalInput();
    // The rows are one sequence, not separate cases: each starts from the layout the row before it
    // left. Touch finds nothing to undo and logs nothing, the first Switch row swaps, the second
    // finds the swap already made, and the Xbox row swaps back, which logs the same line once
    // more.
    struct Case {
        InputMode mode;
        const char* take;     // south by default
        const char* shop;     // north by default
        const char* interact; // west by default
        int lines;
    } cases[] = {
        {InputMode::Touch, "<Gamepad>/buttonSouth", "<Gamepad>/buttonNorth", "<Gamepad>/buttonWest", 0},
        {InputMode::SwitchController, "<Gamepad>/buttonEast", "<Gamepad>/buttonWest", "<Gamepad>/buttonNorth", 1},
        {InputMode::SwitchController, "<Gamepad>/buttonEast", "<Gamepad>/buttonWest", "<Gamepad>/buttonNorth", 0},
        {InputMode::XBoxController, "<Gamepad>/buttonSouth", "<Gamepad>/buttonNorth", "<Gamepad>/buttonWest", 1},
    };
    // The flag sits on a shared instance, so it is raised before the loop, where the expected
    // counts of 1 depend on it, and lowered again afterwards.
    PortingLogs::Instance().input = true; // the swap's lines go through the porting input log
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // A new capture for each row makes the count cover this one change of mode, not the total
        // so far.
        engine::ScopedCapture log;
        InputModeUtil::SwitchTo(c.mode);
        EXPECT_EQ(PadPath(input, "Take"), c.take);
        EXPECT_EQ(PadPath(input, "ShopOpening"), c.shop);
        EXPECT_EQ(PadPath(input, "Interact"), c.interact);
        EXPECT_EQ(log->Count("[PORTING] Rebinding AB and XY."), static_cast<size_t>(c.lines));
    }
    PortingLogs::Instance().input = false;
    engine::ScopedCapture log;
    // The loop ended on the Xbox layout, so this is a real swap. Take still moves from south to
    // east, which shows that the flag silences the log and not the rebinding.
    InputModeUtil::SwitchTo(InputMode::SwitchController);
    EXPECT_EQ(PadPath(input, "Take"), "<Gamepad>/buttonEast");
    EXPECT_EQ(log->CountContaining("[PORTING]"), 0u) << "the porting input log is off";
    InputModeUtil::SwitchTo(InputMode::XBoxController);
}

// An action with both south and east bindings ends with the two swapped (each binding moves from its path
// before the swap), and actions of the same name in two maps both move.
TEST_F(RebindKeysForSwitchTest, EachFaceButtonBindingMovesOnceOnItsOwnAction)
{
    // Both holds south, east and north as bindings 0, 1 and 2, so moving one button after another
    // could send south to east and straight back. Drop stands in both maps, and in the second it
    // also has a keyboard key.
    constexpr const char* Asset = R"({"name": "Pads", "maps": [
      {"name": "First", "actions": [{"name": "Drop", "type": "Button"}, {"name": "Both", "type": "Button"},
                                    {"name": "Cancel", "type": "Button"}, {"name": "ConfirmChoice", "type": "Button"}],
       "bindings": [{"path": "<Gamepad>/buttonSouth", "action": "Drop"},
                    {"path": "<Gamepad>/buttonSouth", "action": "Both"}, {"path": "<Gamepad>/buttonEast", "action": "Both"},
                    {"path": "<Gamepad>/buttonNorth", "action": "Both"},
                    {"path": "<Gamepad>/buttonEast", "action": "Cancel"}, {"path": "<Gamepad>/buttonSouth", "action": "ConfirmChoice"}]},
      {"name": "Second", "actions": [{"name": "Drop", "type": "Button"}],
       "bindings": [{"path": "<Gamepad>/buttonWest", "action": "Drop"}, {"path": "<Keyboard>/q", "action": "Drop"}]}]})";
    auto asset = engine::input::InputActionAsset::FromJson(Asset, "Pads", engine::input::InputSystem::Main());
    // The index counts the action's own bindings in the order of the JSON. Drop needs its map in
    // front because two maps use the name.
    auto path = [&](const char* action, size_t i) { return asset->FindAction(action)->Bindings().at(i).EffectivePath(); };
    EXPECT_FALSE(RebindKeysForSwitch::IsUsingSwitchLayout(*asset));
    PortingLogs::Instance().input = true;
    engine::ScopedCapture log;
    RebindKeysForSwitch::RebindIfNecessary(*asset, true);
    EXPECT_EQ(path("First/Drop", 0), "<Gamepad>/buttonEast");
    EXPECT_EQ(path("Second/Drop", 0), "<Gamepad>/buttonNorth") << "the second map's Drop moves too";
    EXPECT_EQ(path("Second/Drop", 1), "<Keyboard>/q");
    // Binding 0 goes from south to east and binding 1 from east to south, while north goes to
    // west. Each result follows from the path that binding had before the swap.
    EXPECT_EQ(path("Both", 0), "<Gamepad>/buttonEast");
    EXPECT_EQ(path("Both", 1), "<Gamepad>/buttonSouth");
    EXPECT_EQ(path("Both", 2), "<Gamepad>/buttonWest");
    EXPECT_TRUE(RebindKeysForSwitch::IsUsingSwitchLayout(*asset));
    EXPECT_EQ(log->Count("[PORTING] Rebinding AB and XY."), 1u);
    // The message names the buttons after the swap: Cancel was written on east and ConfirmChoice
    // on south.
    EXPECT_EQ(log->Count("[PORTING] Cancel is now on [<Gamepad>/buttonSouth] and confirm on [<Gamepad>/buttonEast]."), 1u);
    RebindKeysForSwitch::RebindIfNecessary(*asset, true);
    // This capture spans the whole test, so an unchanged total of 1 means the second call added no
    // line.
    EXPECT_EQ(log->Count("[PORTING] Rebinding AB and XY."), 1u) << "the same mode twice swaps once";
    // Passing false takes the swap back, and each binding returns to the path in the JSON.
    RebindKeysForSwitch::RebindIfNecessary(*asset, false);
    EXPECT_EQ(path("Both", 0), "<Gamepad>/buttonSouth");
    EXPECT_EQ(path("Both", 1), "<Gamepad>/buttonEast");
    EXPECT_EQ(path("Second/Drop", 0), "<Gamepad>/buttonWest");
    PortingLogs::Instance().input = false;
}
