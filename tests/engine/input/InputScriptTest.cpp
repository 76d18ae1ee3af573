/*
 * Checks the text script that plays input back. Parse turns lines into events sorted by frame and
 * reports and skips the lines it cannot read; QueueFrame puts the events due at a frame into an
 * InputSystem, and that system's Update delivers them. The tests follow that order with rising
 * frame numbers. They also cover how written screen positions are fitted to the window and how a
 * device the script needs joins the system.
 */
#include <gtest/gtest.h>

#include "engine/input/InputDevice.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "tests/support/AllocationWindow.h"

using namespace engine;
using namespace engine::input;

TEST(InputScript, EventsAreQueuedAtTheirFrameThroughTheControlPaths)
{
    InputSystem system;
    InputDevice& keyboard = system.AddDevice(DeviceLayout::Keyboard, "Keyboard");
    auto script = InputScript::Parse("# a comment\n"
                                     "3 <Keyboard>/e 1   # press\n"
                                     "\n"
                                     "1 <Gamepad>/rightStick 0.6 -0.8\n"
                                     "3 <Keyboard>/e 0\n"
                                     "4 touch began 7 100.5 20\n",
                                     "test.script");
    ASSERT_EQ(script.Events().size(), 4u);
    EXPECT_EQ(script.Events()[0].frame, 1) << "sorted by frame";
    EXPECT_EQ(script.Events()[1].line, 2) << "one frame keeps the file's order";

    // Frame 0 has no event, so no gamepad exists yet: parsing a script that uses one does not add
    // it, the first event for it does.
    script.QueueFrame(0, system);
    system.Update();
    EXPECT_EQ(system.FirstDevice(DeviceLayout::Gamepad), nullptr);
    script.QueueFrame(1, system);
    system.Update();
    const InputDevice* pad = system.FirstDevice(DeviceLayout::Gamepad);
    ASSERT_NE(pad, nullptr) << "a scripted gamepad joins the run";
    EXPECT_EQ(pad->DisplayName(), "Scripted Gamepad");
    EXPECT_EQ(pad->Read(GamepadControl::RightStick).value, (Vec2{0.6f, -0.8f}));
    script.QueueFrame(3, system);
    system.Update();
    EXPECT_EQ(keyboard.Read(KeyboardControl::AnyKey).value.x, 0.0f) << "pressed and released in frame 3";
    // The touch of frame 4 is still waiting.
    EXPECT_FALSE(script.Finished());
    // Frame 4 was never asked for by itself; going straight to 10 still leaves no event pending.
    script.QueueFrame(10, system);
    EXPECT_TRUE(script.Finished());
}

TEST(InputScript, LinesThatCannotBeReadAreReportedWithTheirNumberAndSkipped)
{
    // The expected reason may be only the start of the message, since the log is searched for a
    // matching part.
    struct Case {
        const char* line;
        const char* why;
    } cases[] = {
        {"x <Keyboard>/e 1", "'x' is not a frame number"},
        {"-1 <Keyboard>/e 1", "'-1' is not a frame number"},
        {"2 <Keyboard>/ee 1", "'<Keyboard>/ee' names no control"},
        {"2 <Keyboard>/anyKey 1", "'<Keyboard>/anyKey' is read from other controls and cannot be set"},
        {"2 <Keyboard>/e", "expected <frame> <control path> <value>"},
        {"2 <Gamepad>/rightStick 1", "'<Gamepad>/rightStick' takes 2 values"},
        {"2 <Keyboard>/e nan", "values must be finite numbers"},
        {"2 <Keyboard>/e 2", "values of '<Keyboard>/e' lie in [0, 1]"},
        {"2 <Gamepad>/leftStick 0 -1.5", "values of '<Gamepad>/leftStick' lie in [-1, 1]"},
        {"2 <Mouse>/position 1e30 0", "a position must lie within screen coordinates"},
        {"2 touch pressed 0 1 1", "'pressed' is not began, moved or ended"},
        {"2 touch began 0 inf 1", "the finger must be a whole number and x, y finite screen coordinates"},
        {"2 touch began 0 1", "a touch needs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScopedCapture log;
        auto script = InputScript::Parse(std::string("0 <Keyboard>/a 1\n") + c.line + "\n", "bad.script");
        EXPECT_EQ(script.Events().size(), 1u);
        EXPECT_TRUE(log->Contains(std::string("input script 'bad.script', line 2: ") + c.why)) << log->Lines().at(0).text;
    }
}

TEST(InputScript, AMissingFileIsReportedAndTheRunGoesOn)
{
    ScopedCapture log;
    // A script that cannot be read has no events and so counts as finished from the start, which
    // lets a caller go on without a special case.
    auto script = InputScript::Load("/nonexistent/durnhold.script");
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(log->Contains("input script '/nonexistent/durnhold.script': cannot be read"));
}

TEST(InputScript, PositionsWrittenForTheReferenceScreenFollowTheWindowAsTheCanvasesDo)
{
    // 1920 x 1080 unless the script names another screen; the window's height sets the scale and x keeps its
    // distance from the centre, so a centred button written at (960, 630) is hit at every size.
    struct Case {
        // In the 1280 x 720 case the scale is 720 / 1080 = 2/3, so x = 539 becomes 640 + (539 -
        // 960) * 2/3 = 359.33 and y = 827 becomes 551.33. At 2400 x 1080 the scale is 1 and only
        // the centre moves: 1200 - 421 = 779. A window of 0 x 0 puts everything at (0, 0).
        const char* reference;
        int width, height;
        Vec2 written, expected;
    } cases[] = {
        {"", 1920, 1080, {960, 630}, {960, 630}},
        {"", 1280, 720, {960, 630}, {640, 420}},
        {"", 2400, 1080, {960, 630}, {1200, 630}},
        {"", 1280, 720, {539, 827}, {359.33334f, 551.33334f}},
        {"", 2400, 1080, {539, 827}, {779, 827}},
        {"", 720, 1280, {960, 540}, {360, 640}},
        {"", 0, 0, {960, 630}, {0, 0}},
        {"reference 1280 720\n", 1280, 720, {640.25f, 420}, {640.25f, 420}},
        {"reference 1280 720\n", 1920, 1080, {640, 420}, {960, 630}},
        {"reference 2400 1080\n", 1920, 1080, {1200, 630}, {960, 630}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reference) + std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::string x = std::to_string(c.written.x), y = std::to_string(c.written.y);
        // Writes the same point in the three ways a script can give one: the mouse's position, the
        // touchscreen's position and a touch. The touch comes a frame later so that it can be
        // checked separately.
        auto script = InputScript::Parse(std::string(c.reference) + "0 <Mouse>/position " + x + " " + y + "\n"
                                             + "0 <Touchscreen>/position " + x + " " + y + "\n" + "1 touch began 4 " + x + " " + y + "\n",
                                         "sizes.script");
        ASSERT_EQ(script.Events().size(), 3u);
        InputSystem system;
        // The touchscreen is added here, while the mouse is left for the script to bring in, so
        // both an existing and a joining device are covered.
        InputDevice& screen = system.AddDevice(DeviceLayout::Touchscreen, "Touchscreen");
        script.QueueFrame(0, system, c.width, c.height);
        system.Update();
        const InputDevice* mouse = system.FirstDevice(DeviceLayout::Mouse);
        ASSERT_NE(mouse, nullptr);
        EXPECT_NEAR(mouse->Read(MouseControl::Position).value.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(mouse->Read(MouseControl::Position).value.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(screen.Read(TouchscreenControl::Position).value.x, c.expected.x, 1e-3f) << "the touchscreen's position";
        EXPECT_NEAR(screen.Read(TouchscreenControl::Position).value.y, c.expected.y, 1e-3f) << "the touchscreen's position";
        // Frame 0 has left the same position here. Without this reset the checks below would pass
        // even if the touch moved nothing.
        screen.Write(TouchscreenControl::Position, {});
        script.QueueFrame(1, system, c.width, c.height);
        system.Update();
        EXPECT_NEAR(screen.Read(TouchscreenControl::Position).value.x, c.expected.x, 1e-3f) << "a touch";
        EXPECT_NEAR(screen.Read(TouchscreenControl::Position).value.y, c.expected.y, 1e-3f) << "a touch";
    }
}

TEST(InputScript, ValuesThatAreNotPositionsAreNotScaled)
{
    auto script = InputScript::Parse("0 <Gamepad>/leftStick 0.5 -1\n0 <Gamepad>/rightStick 1 0\n", "values.script");
    InputSystem system;
    // Given a window in which a position would shrink by 2/3; stick values must come through as
    // written.
    script.QueueFrame(0, system, 1280, 720);
    system.Update();
    const InputDevice* pad = system.FirstDevice(DeviceLayout::Gamepad);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->Read(GamepadControl::LeftStick).value, (Vec2{0.5f, -1.0f}));
    EXPECT_EQ(pad->Read(GamepadControl::RightStick).value, (Vec2{1.0f, 0.0f}));
}

TEST(InputScript, ABadOrSecondReferenceScreenIsReportedAndTheFirstStands)
{
    // A refused line leaves the default of 1920 x 1080, whether a number is missing, zero, not
    // finite, too large or one too many. A second valid line is refused too, and the first one's
    // size stays.
    struct Case {
        const char* lines;
        const char* why;
        Vec2 reference;
    } cases[] = {
        {"reference 1280\n", "line 1: a reference screen needs: reference <width> <height>, in pixels", {1920, 1080}},
        {"reference 0 720\n", "line 1: a reference screen needs", {1920, 1080}},
        {"reference 1280 nan\n", "line 1: a reference screen needs", {1920, 1080}},
        {"reference 1280 1e30\n", "line 1: a reference screen needs", {1920, 1080}},
        {"reference 1280 720 1\n", "line 1: a reference screen needs", {1920, 1080}},
        {"reference 1280 720\nreference 2400 1080\n", "line 2: the reference screen is already named on line 1", {1280, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        ScopedCapture log;
        auto script = InputScript::Parse(std::string(c.lines) + "0 <Keyboard>/a 1\n", "ref.script");
        // The key event after the reference lines is still read, so a bad reference does not stop
        // the parse.
        EXPECT_EQ(script.Events().size(), 1u);
        EXPECT_EQ(script.Reference(), c.reference);
        EXPECT_TRUE(log->Contains(std::string("input script 'ref.script', ") + c.why));
    }
}

// The script's devices are made with it: the first event of a layout no device has adds one in the middle of
// play without a heap allocation, with the next id and the added notice, as a device plugged in would.
TEST(InputScript, AScriptedDeviceJoinsWithoutAHeapAllocation)
{
    InputSystem system;
    const int keyboardId = system.AddDevice(DeviceLayout::Keyboard, "Keyboard").Id();
    auto script = InputScript::Parse("1 <Keyboard>/e 1\n2 <Gamepad>/buttonSouth 1\n3 <Gamepad>/buttonSouth 0\n", "test.script");
    int added = 0;
    // Added after the keyboard, so only the scripted gamepad can raise the count.
    system.OnDeviceChange.Add([&](InputDevice&, InputDeviceChange change) { added += change == InputDeviceChange::Added ? 1 : 0; });
    script.QueueFrame(1, system);
    system.Update(); // the queue's own storage, used once before
    // Counting starts where the window is built, after the first frame has made the queue's
    // storage ready. The count is read before the next Update, so it covers QueueFrame alone, the
    // call in which the gamepad joins.
    const testsupport::AllocationWindow window;
    script.QueueFrame(2, system);
    EXPECT_EQ(window.Count(), 0u);
    system.Update();
    const InputDevice* pad = system.FirstDevice(DeviceLayout::Gamepad);
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->DisplayName(), "Scripted Gamepad");
    // The gamepad's id directly follows the keyboard's, although the device was made when the
    // script was parsed.
    EXPECT_EQ(pad->Id(), keyboardId + 1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(pad->Read(GamepadControl::ButtonSouth).value.x, 1.0f);
}
