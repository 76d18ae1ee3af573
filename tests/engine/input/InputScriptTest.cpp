#include <gtest/gtest.h>

#include "engine/input/InputDevice.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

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
    EXPECT_FALSE(script.Finished());
    script.QueueFrame(10, system);
    EXPECT_TRUE(script.Finished());
}

TEST(InputScript, LinesThatCannotBeReadAreReportedWithTheirNumberAndSkipped)
{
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
    auto script = InputScript::Load("/nonexistent/durnhold.script");
    EXPECT_TRUE(script.Finished());
    EXPECT_TRUE(log->Contains("input script '/nonexistent/durnhold.script': cannot be read"));
}
