/*
 * Drives an on-screen stick with queued touches and checks what comes out at the far end, in an
 * action bound to the gamepad's right stick. The stick turns a finger's offset from its centre
 * into a value on a virtual gamepad in the InputSystem, and Update carries that value on to the
 * action. The second test checks how long that shared gamepad lives and that an unsuitable control
 * path is reported.
 */
#include <gtest/gtest.h>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/OnScreenStick.h"
#include "engine/log/Log.h"

using namespace engine;
using namespace engine::input;

namespace {
const char* AimAsset = R"({ "name": "Aim", "maps": [ { "name": "Targeting",
    "actions": [ { "name": "GamepadAim", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true } ],
    "bindings": [ { "path": "<Gamepad>/rightStick", "action": "GamepadAim" } ] } ] })";
}

TEST(OnScreenStick, AFingerInItsAreaDrivesTheVirtualGamepadsRightStick)
{
    InputSystem system;
    auto asset = InputActionAsset::FromJson(AimAsset, "Aim", system);
    asset->Enable();
    InputAction& aim = *asset->FindAction("GamepadAim");
    int started = 0, canceled = 0;
    aim.Started.Add([&](const InputCallbackContext&) { ++started; });
    aim.Canceled.Add([&](const InputCallbackContext&) { ++canceled; });

    // The area spans x 1000 to 1400 and y 0 to 400, with the centre at (1200, 200). An offset of
    // 100 is full deflection, so finger 2 at x 1250 gives 50 / 100 = 0.5.
    OnScreenStick stick(system, Rect{1000, 0, 400, 400}, Vec2{1200, 200}, 100.0f);
    const InputDevice* pad = system.FirstDevice(DeviceLayout::Gamepad);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->DisplayName(), InputSystem::OnScreenGamepadName);

    system.QueueTouch(TouchPhase::Began, 1, {100, 100}); // outside: not the stick's
    system.QueueTouch(TouchPhase::Began, 2, {1250, 200});
    system.Update();
    EXPECT_EQ(aim.ReadValueVec2(), (Vec2{0.5f, 0.0f}));
    EXPECT_EQ(started, 1);

    system.QueueTouch(TouchPhase::Moved, 1, {1300, 300}); // the other finger moving changes nothing
    system.QueueTouch(TouchPhase::Moved, 2, {1200, 600}); // far beyond the range: full deflection
    system.Update();
    EXPECT_EQ(aim.ReadValueVec2(), (Vec2{0.0f, 1.0f}));

    // Letting go recentres the stick, and the return to zero is what cancels the action.
    system.QueueTouch(TouchPhase::Ended, 2, {1200, 600});
    system.Update();
    EXPECT_EQ(aim.ReadValueVec2(), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(canceled, 1);
    EXPECT_FALSE(stick.IsHeld());
}

TEST(OnScreenStick, TheVirtualGamepadLivesAsLongAsItsLastStick)
{
    InputSystem system;
    int added = 0, removed = 0;
    system.OnDeviceChange.Add([&](InputDevice&, InputDeviceChange c) { (c == InputDeviceChange::Added ? added : removed)++; });
    {
        OnScreenStick a(system, Rect{0, 0, 10, 10}, Vec2{5, 5}, 5.0f);
        // The capture must exist before b, whose constructor logs the complaint about its path.
        ScopedCapture log;
        OnScreenStick b(system, Rect{20, 0, 10, 10}, Vec2{25, 5}, 5.0f, "<Keyboard>/w");
        EXPECT_TRUE(log->Contains("'<Keyboard>/w' is not a stick of the gamepad"));
        EXPECT_EQ(added, 1);
    }
    // Leaving the block destroys b first and a last, and the gamepad is removed just once.
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(system.FirstDevice(DeviceLayout::Gamepad), nullptr);
}
