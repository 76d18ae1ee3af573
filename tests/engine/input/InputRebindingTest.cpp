// Interactive rebinding: the next actuated control binds, excluded paths and unexpected kinds are skipped, a
// canceling control ends the listening; single actions switch off inside an enabled map; display strings.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <memory>
#include <string>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputRebindingOperation.h"
#include "engine/input/InputSystem.h"

using namespace engine::input;

namespace {

// Each action has a single binding, so index 0 is the one the tests rebind, and "<Keyboard>/space"
// is what Jump must show whenever no override is in force. Fire sits on another device, so it can
// be pressed independently of Jump.
const char* Asset = R"({
  "name": "Rebind",
  "maps": [
    { "name": "Play",
      "actions": [ { "name": "Jump", "type": "Button" }, { "name": "Fire", "type": "Button" } ],
      "bindings": [ { "path": "<Keyboard>/space", "action": "Jump" }, { "path": "<Mouse>/leftButton", "action": "Fire" } ] }
  ]
})";

// Keeps device ids rather than references, because the tests queue values by id and control
// number. The asset is enabled and updated once before a test starts an operation.
class InputRebindingTest : public ::testing::Test {
protected:
    InputRebindingTest()
    {
        keyboard = system.AddDevice(DeviceLayout::Keyboard, "Keyboard").Id();
        mouse = system.AddDevice(DeviceLayout::Mouse, "Mouse").Id();
        pad = system.AddDevice(DeviceLayout::Gamepad, "Xbox Controller").Id();
        asset = InputActionAsset::FromJson(Asset, "test", system);
        asset->Enable();
        jump = asset->FindAction("Jump");
        system.Update();
    }
    // Runs an Update for the press and another for the release, so the control is at rest on
    // return and the next call is a fresh press.
    void Press(int device, std::uint16_t control)
    {
        system.QueueValue(device, control, {1, 0});
        system.Update();
        system.QueueValue(device, control, {0, 0});
        system.Update();
    }

    InputSystem system;
    std::unique_ptr<InputActionAsset> asset;
    InputAction* jump = nullptr;
    int keyboard = 0, mouse = 0, pad = 0;
};

TEST_F(InputRebindingTest, TheNextControlBindsSkippingExcludedPathsAndUnexpectedKinds)
{
    struct Case {
        const char* what;
        int device; // 0 keyboard, 1 mouse, 2 pad
        std::uint16_t control;
        engine::Vec2 value;
        const char* bound; // empty: still listening
    } cases[] = {
        {"a key", 0, SDL_SCANCODE_K, {1, 0}, "<Keyboard>/k"},
        {"a mouse button", 1, MouseControl::RightButton, {1, 0}, "<Mouse>/rightButton"},
        {"a pad button (the kind is accepted; refusing devices is the caller's business)", 2, GamepadControl::ButtonSouth, {1, 0}, "<Gamepad>/buttonSouth"},
        {"the pointer moving is excluded", 1, MouseControl::Position, {300, 200}, ""},
        {"a stick is a two-axis control, not an axis", 2, GamepadControl::LeftStick, {1, 0}, ""},
        {"a light touch of a trigger is no choice", 2, GamepadControl::LeftTrigger, {0.2f, 0}, ""},
    };
    for (const Case& c : cases) {
        InputRebindingOperation op;
        int completed = 0;
        // The exclusion is written for Pointer and yet covers the mouse's position. The expected
        // type "axis" lets keys and buttons through and refuses a whole stick, which is a two-axis
        // control.
        op.WithTargetBinding(*jump, 0)
            .WithControlsExcluding("<Pointer>/position")
            .WithExpectedControlType("axis")
            .WithCancelingThrough("<Keyboard>/escape")
            .OnComplete([&](InputRebindingOperation&) { ++completed; });
        ASSERT_TRUE(op.Start());
        // The order must match the device numbers in the table: 0 keyboard, 1 mouse, 2 pad.
        const int ids[] = {keyboard, mouse, pad};
        system.QueueValue(ids[c.device], c.control, c.value);
        system.Update();
        // Tests the first character, so an empty string takes the branch where the operation must
        // still be listening and the binding unchanged.
        if (*c.bound) {
            EXPECT_EQ(completed, 1) << c.what;
            EXPECT_EQ(op.SelectedPath(), c.bound) << c.what;
            EXPECT_EQ(jump->Bindings()[0].EffectivePath(), c.bound) << c.what;
            EXPECT_FALSE(op.Started()) << c.what;
        } else {
            EXPECT_EQ(completed, 0) << c.what;
            EXPECT_TRUE(op.Started()) << c.what;
            EXPECT_EQ(jump->Bindings()[0].EffectivePath(), "<Keyboard>/space") << c.what;
        }
        // The cases share the devices, so the control goes back to rest before the next one starts
        // to listen.
        system.QueueValue(ids[c.device], c.control, {0, 0});
        system.Update();
        // Ends the operations that found no control and are still listening.
        op.Dispose();
        // The cases that bind nothing expect the space key, so an override from an earlier case
        // must not remain.
        jump->RemoveAllBindingOverrides();
    }
    EXPECT_EQ(system.ListeningRebindings(), 0u);
}

TEST_F(InputRebindingTest, EscapeCancelsWithoutAChangeAndADestroyedOperationStopsListening)
{
    // Declared outside the block because the callbacks hold references to them and completed is
    // checked after the operation is gone.
    int canceled = 0, completed = 0;
    {
        InputRebindingOperation op;
        op.WithTargetBinding(*jump, 0).WithCancelingThrough("<Keyboard>/escape");
        op.OnCancel([&](InputRebindingOperation&) { ++canceled; }).OnComplete([&](InputRebindingOperation&) { ++completed; });
        op.Start();
        Press(keyboard, SDL_SCANCODE_ESCAPE);
        EXPECT_EQ(canceled, 1);
        EXPECT_TRUE(op.Canceled());
        EXPECT_EQ(jump->Bindings()[0].EffectivePath(), "<Keyboard>/space");
        // A canceled operation can be started again. It is left listening on purpose, so that
        // leaving the block has to withdraw it from the system.
        op.Start();
        EXPECT_EQ(system.ListeningRebindings(), 1u);
    }
    EXPECT_EQ(system.ListeningRebindings(), 0u);
    // K would be bound if the destroyed operation were still listening.
    Press(keyboard, SDL_SCANCODE_K);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(jump->Bindings()[0].EffectivePath(), "<Keyboard>/space");
}

TEST_F(InputRebindingTest, AnActionSwitchedOffAloneIsQuietWhileItsMapRunsAndWakesUpAgain)
{
    int performed = 0, fired = 0;
    jump->Performed.Add([&](const InputCallbackContext&) { ++performed; });
    asset->FindAction("Fire")->Performed.Add([&](const InputCallbackContext&) { ++fired; });
    // Switches off only this action; Fire, in the same map, still performs on the mouse press
    // below.
    jump->Disable();
    EXPECT_FALSE(jump->Enabled());
    Press(keyboard, SDL_SCANCODE_SPACE);
    Press(mouse, MouseControl::LeftButton);
    EXPECT_EQ(performed, 0);
    EXPECT_EQ(fired, 1);
    jump->Enable();
    Press(keyboard, SDL_SCANCODE_SPACE);
    // Exactly one: the press made while the action was off is not delivered later.
    EXPECT_EQ(performed, 1);
}

TEST_F(InputRebindingTest, ADisplayStringNamesTheControlItsLayoutAndItsPath)
{
    std::string layout, path;
    EXPECT_EQ(jump->GetBindingDisplayString(0, layout, path), "Space");
    EXPECT_EQ(layout, "Keyboard");
    EXPECT_EQ(path, "space");
    EXPECT_EQ(asset->FindAction("Fire")->GetBindingDisplayString(0, layout, path), "Left Button");
    EXPECT_EQ(layout, "Mouse");
    EXPECT_EQ(path, "leftButton");
    // Binding 5 does not exist. The result is empty and the layout left over from the call before,
    // "Mouse", is cleared as well, so a caller does not see stale text.
    EXPECT_EQ(jump->GetBindingDisplayString(5, layout, path), "");
    EXPECT_EQ(layout, "");
}

} // namespace
