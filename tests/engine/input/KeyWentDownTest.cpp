// The key-down query: true in the update in which the key went down, never in the next ones while held.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace {

using engine::input::DeviceLayout;
using engine::input::InputSystem;

TEST(KeyWentDown, TrueOnlyInTheUpdateThatPressedTheKey)
{
    InputSystem input;
    // With no device added yet the query has nothing to ask and must answer false rather than
    // fail.
    EXPECT_FALSE(input.KeyWentDown(SDL_SCANCODE_F11)) << "no keyboard";
    auto& keyboard = input.AddDevice(DeviceLayout::Keyboard, "Keyboard");
    input.Update();
    EXPECT_FALSE(input.KeyWentDown(SDL_SCANCODE_F11));
    // The scancode doubles as the control index, and x carries the state: 1 is down, 0 is up.
    // Queued values reach the device only in the next Update.
    input.QueueValue(keyboard.Id(), SDL_SCANCODE_F11, {1.0f, 0.0f});
    input.Update();
    EXPECT_TRUE(input.KeyWentDown(SDL_SCANCODE_F11));
    EXPECT_FALSE(input.KeyWentDown(SDL_SCANCODE_F4)) << "only that key";
    // Nothing is queued here, so this Update has to clear the press by itself while the key's
    // value stays at 1.
    input.Update();
    EXPECT_FALSE(input.KeyWentDown(SDL_SCANCODE_F11)) << "held, not going down again";
    // Repeats of a held key are no new press.
    input.QueueValue(keyboard.Id(), SDL_SCANCODE_F11, {1.0f, 0.0f});
    input.Update();
    EXPECT_FALSE(input.KeyWentDown(SDL_SCANCODE_F11));
    input.QueueValue(keyboard.Id(), SDL_SCANCODE_F11, {0.0f, 0.0f});
    input.Update();
    EXPECT_FALSE(input.KeyWentDown(SDL_SCANCODE_F11));
}

TEST(KeyWentDown, APressAndReleaseWithinOneUpdateStillCounts)
{
    InputSystem input;
    auto& keyboard = input.AddDevice(DeviceLayout::Keyboard, "Keyboard");
    // Both values are applied in one Update and the key ends up released. Comparing only the state
    // before and after that Update would miss the press, so it has to be noted as the values are
    // applied.
    input.QueueValue(keyboard.Id(), SDL_SCANCODE_F4, {1.0f, 0.0f});
    input.QueueValue(keyboard.Id(), SDL_SCANCODE_F4, {0.0f, 0.0f});
    input.Update();
    EXPECT_TRUE(input.KeyWentDown(SDL_SCANCODE_F4));
    EXPECT_FALSE(keyboard.WentDown(0xFFFF)) << "out of range";
}

} // namespace

namespace {

TEST(KeyHeld, TrueFromThePressUntilTheRelease)
{
    engine::input::InputSystem input;
    EXPECT_FALSE(input.KeyHeld(SDL_SCANCODE_SPACE)) << "no keyboard";
    auto& keyboard = input.AddDevice(engine::input::DeviceLayout::Keyboard, "Keyboard");
    input.QueueValue(keyboard.Id(), SDL_SCANCODE_SPACE, {1.0f, 0.0f});
    input.Update();
    EXPECT_TRUE(input.KeyHeld(SDL_SCANCODE_SPACE));
    // Unlike KeyWentDown, an Update without new values must leave this answer true.
    input.Update();
    EXPECT_TRUE(input.KeyHeld(SDL_SCANCODE_SPACE)) << "still held";
    EXPECT_FALSE(input.KeyHeld(SDL_SCANCODE_RETURN));
    EXPECT_FALSE(input.KeyHeld(0xFFFF)) << "out of range";
    input.QueueValue(keyboard.Id(), SDL_SCANCODE_SPACE, {0.0f, 0.0f});
    input.Update();
    EXPECT_FALSE(input.KeyHeld(SDL_SCANCODE_SPACE));
}

} // namespace
