/*
 * Gives input tests a known start: three scripted devices, a reset mode and the real bindings, set
 * up before each test and reset after it. A test queues control values through Set, Press or
 * Release, and a following Update makes the system process them, so input is driven step by step
 * without hardware.
 */
#pragma once
// Shared set-up for the input tests: the process input system with scripted devices, the mode at its
// start-up value, and the real "PlayerInput" asset from content/.
#include <gtest/gtest.h>

#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "game/input/actions/PlayerInput.h"
#include "game/input/mode/InputModeUtil.h"

namespace durnhold::testing {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        System().Reset();
        InputModeUtil::Reset();
        PlayerInput::LoadAssetText(DURNHOLD_SOURCE_DIR "/content");
        keyboard = &System().AddDevice(engine::input::DeviceLayout::Keyboard, "Scripted Keyboard");
        mouse = &System().AddDevice(engine::input::DeviceLayout::Mouse, "Scripted Mouse");
        pad = &System().AddDevice(engine::input::DeviceLayout::Gamepad, "Scripted Gamepad");
    }
    void TearDown() override
    {
        System().Reset();
        InputModeUtil::Reset();
    }

    static engine::input::InputSystem& System() { return engine::input::InputSystem::Main(); }
    // An ASSERT in a void helper leaves just this helper, so a mistyped path records a failure
    // while the calling test runs on.
    static void Set(const char* path, engine::Vec2 value)
    {
        const auto parsed = engine::input::InputControlPath::Parse(path);
        ASSERT_TRUE(parsed) << path;
        ASSERT_TRUE(System().QueueValue(*parsed, value)) << path;
    }
    static void Press(const char* path) { Set(path, {1.0f, 0.0f}); }
    static void Release(const char* path) { Set(path, {0.0f, 0.0f}); }
    static void Update() { System().Update(); }
    // Press and release get an Update each, so the system sees two separate changes instead of one
    // step that ends at rest.
    static void Tap(const char* path)
    {
        Press(path);
        Update();
        Release(path);
        Update();
    }

    engine::input::InputDevice* keyboard = nullptr;
    engine::input::InputDevice* mouse = nullptr;
    engine::input::InputDevice* pad = nullptr;
};

} // namespace durnhold::testing
