/*
 * Feeds hand-made SDL events to SdlInputDevices and reads the results back from the devices it
 * keeps in an InputSystem. HandleEvent only queues values, so each test calls Update before it
 * reads. Screen positions are flipped to a bottom-left origin, which is why the fixture sets a
 * screen size first. The later tests check stick scaling without any events, run a virtual
 * controller through SDL's real event queue, and write to an InputDevice directly.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>

#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputDevices.h"

using namespace engine;
using namespace engine::input;

namespace {
SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

class SdlInputDevicesTest : public ::testing::Test {
protected:
    void SetUp() override { devices.SetScreenSize(800, 600); }
    float Key(SDL_Scancode sc) const { return system.FindDevice(devices.KeyboardId())->Read(sc).value.x; }
    Vec2 MouseAt() const { return system.FindDevice(devices.MouseId())->Read(MouseControl::Position).value; }

    // The order of these two members matters: devices is built with a reference to system, so
    // system must be constructed first and destroyed last.
    InputSystem system;
    SdlInputDevices devices{system};
};
} // namespace

TEST_F(SdlInputDevicesTest, KeysAreReadByScancodeWhateverTheLayoutPrintsOnThem)
{
    // An AZERTY keyboard reports 'z' for the key where QWERTY has 'w': the binding follows the position.
    devices.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_z));
    system.Update();
    EXPECT_EQ(Key(SDL_SCANCODE_W), 1.0f);
    EXPECT_EQ(Key(SDL_SCANCODE_Z), 0.0f);
    devices.HandleEvent(KeyEvent(SDL_KEYUP, SDL_SCANCODE_W, SDLK_z));
    // The repeat comes after the release within the same Update, so if it counted as a press the
    // key would end at 1.
    devices.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, SDLK_z, /*repeat*/ 1));
    system.Update();
    EXPECT_EQ(Key(SDL_SCANCODE_W), 0.0f) << "key repeat is not a press";
}

TEST_F(SdlInputDevicesTest, TheMouseHasItsOriginAtTheBottomLeftAndTouchMadeMouseEventsAreDropped)
{
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 10;
    move.motion.y = 0;
    devices.HandleEvent(move);
    system.Update();
    // The flip counts pixels: 600 - 1 - 0 = 599 for the top row, and 600 - 1 - 599 = 0 for the
    // bottom row clicked below.
    EXPECT_EQ(MouseAt(), (Vec2{10.0f, 599.0f}));

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 5;
    click.button.y = 599;
    click.button.which = SDL_TOUCH_MOUSEID; // SDL's copy of a finger
    devices.HandleEvent(click);
    system.Update();
    EXPECT_EQ(system.FindDevice(devices.MouseId())->Read(MouseControl::LeftButton).value.x, 0.0f);
    // The dropped click carried a position of its own, (5, 599), and that must not move the mouse
    // either.
    EXPECT_EQ(MouseAt(), (Vec2{10.0f, 599.0f}));

    // The same click from a real mouse is accepted and moves the pointer as well as pressing the
    // button.
    click.button.which = 0;
    devices.HandleEvent(click);
    system.Update();
    EXPECT_EQ(system.FindDevice(devices.MouseId())->Read(MouseControl::LeftButton).value.x, 1.0f);
    EXPECT_EQ(MouseAt(), (Vec2{5.0f, 0.0f}));
}

TEST_F(SdlInputDevicesTest, TouchesIncludingTheMousesStandInFingerReachTheTouchScreen)
{
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.touchId = SDL_MOUSE_TOUCHID;
    // Finger coordinates are fractions of the window, so x is 0.25 * 800 = 200 and y is (1 - 0.25)
    // * 600 = 450.
    touch.tfinger.x = 0.25f;
    touch.tfinger.y = 0.25f;
    devices.HandleEvent(touch);
    system.Update();
    const InputDevice* screen = system.FindDevice(devices.TouchscreenId());
    EXPECT_EQ(screen->Read(TouchscreenControl::Press).value.x, 1.0f);
    EXPECT_EQ(screen->Read(TouchscreenControl::Position).value, (Vec2{200.0f, 450.0f}));
    touch.type = SDL_FINGERUP;
    devices.HandleEvent(touch);
    system.Update();
    EXPECT_EQ(screen->Read(TouchscreenControl::Press).value.x, 0.0f);
}

TEST_F(SdlInputDevicesTest, LosingTheFocusReleasesHeldKeysEvenWhileTheirPressIsStillQueued)
{
    devices.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a));
    system.Update();
    // A is already down on the device, while D's press is still waiting in the queue when the
    // focus goes. Releasing only the keys the device shows as down would miss D, which would then
    // be pressed by the Update below and stay held.
    devices.HandleEvent(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D, SDLK_d));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    devices.HandleEvent(focus);
    system.Update();
    EXPECT_EQ(Key(SDL_SCANCODE_A), 0.0f);
    EXPECT_EQ(Key(SDL_SCANCODE_D), 0.0f);
    EXPECT_EQ(system.FindDevice(devices.KeyboardId())->Read(KeyboardControl::AnyKey).value.x, 0.0f);
}

TEST(SdlInputDevices, SticksHaveARadialDeadZoneAndUpIsPositive)
{
    struct Case {
        Sint16 x, y;
        Vec2 expected;
    } cases[] = {
        {0, 0, {0, 0}},
        {3000, -2000, {0, 0}},      // resting noise
        {0, -32767, {0, 1}},        // pushed up: SDL reports negative y
        {32767, 0, {1, 0}},
        {-32767, 0, {-1, 0}},
        {0, 32767, {0, -1}},
        {16384, 0, {(0.5f - 0.125f) / 0.8f, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 v = SdlInputDevices::StickValue(c.x, c.y);
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f) << c.x << "," << c.y;
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f) << c.x << "," << c.y;
    }
    EXPECT_STREQ(SdlInputDevices::ManufacturerOf(0x054C), "Sony Interactive Entertainment");
    // An unknown vendor id gives an empty string, not a null pointer.
    EXPECT_STREQ(SdlInputDevices::ManufacturerOf(0x1234), "");
}

// A virtual controller goes through SDL's own game-controller path: added, buttons, sticks, removed.
TEST(SdlInputDevices, AGameControllerComesAndGoesThroughSdl)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
    InputSystem system;
    SdlInputDevices devices(system);
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The order matters: SDL first turns the virtual controller's state into events, these are
    // then handed to devices, and only then does Update apply the queued values.
    auto pump = [&] {
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            devices.HandleEvent(e);
        system.Update();
    };
    pump();
    ASSERT_EQ(devices.ControllerCount(), 1);
    InputDevice* pad = system.FirstDevice(DeviceLayout::Gamepad);
    ASSERT_NE(pad, nullptr);

    // SDL finds a joystick by instance id only while it is open, so a non-null result also shows
    // that devices opened the controller.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(joystick, nullptr);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, -32767);
    pump();
    EXPECT_EQ(pad->Read(GamepadControl::ButtonSouth).value.x, 1.0f);
    EXPECT_NEAR(pad->Read(GamepadControl::RightStick).value.y, 1.0f, 1e-3f);

    // The id is copied now because the device behind pad is gone after the detach, and pad must
    // not be used from then on.
    const int id = pad->Id();
    SDL_JoystickDetachVirtual(index);
    pump();
    EXPECT_EQ(devices.ControllerCount(), 0);
    EXPECT_EQ(system.FindDevice(id), nullptr);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

TEST(InputDevice, ValuesAreKeptInTheirRangeAndNonNumbersReadAsRest)
{
    InputDevice pad(1, DeviceLayout::Gamepad, "Pad", "");
    // Each component is treated on its own: the NaN in x becomes 0, while 3 in y is clamped to 1.
    pad.Write(GamepadControl::LeftStick, {NAN, 3.0f});
    EXPECT_EQ(pad.Read(GamepadControl::LeftStick).value, (Vec2{0.0f, 1.0f}));
    // Infinity counts as a non-number and gives 0; it is not clamped to the trigger's maximum of
    // 1.
    pad.Write(GamepadControl::RightTrigger, {INFINITY, 0.0f});
    EXPECT_EQ(pad.Read(GamepadControl::RightTrigger).value.x, 0.0f);
    EXPECT_FALSE(pad.Write(GamepadControl::Dpad, {1.0f, 0.0f})) << "the d-pad vector is read from its buttons";
    InputDevice keyboard(2, DeviceLayout::Keyboard, "Keyboard", "");
    keyboard.Write(SDL_SCANCODE_A, {1.0f, 0.0f});
    // If AnyKey counted writes rather than changes, two downs and one up would leave it at 1.
    keyboard.Write(SDL_SCANCODE_A, {1.0f, 0.0f});
    keyboard.Write(SDL_SCANCODE_A, {0.0f, 0.0f});
    EXPECT_EQ(keyboard.Read(KeyboardControl::AnyKey).value.x, 0.0f) << "a key written down twice is still one key";
}
