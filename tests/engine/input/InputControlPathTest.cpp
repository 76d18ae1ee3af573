/*
 * Checks two tables against InputControlPath::Parse: paths that must yield a layout, a kind and a
 * display name and print back as the same text, and near misses that must yield no result.
 */
#include <gtest/gtest.h>

#include "engine/input/InputControlPath.h"

using namespace engine::input;

TEST(InputControlPath, ParsesEveryLayoutAndWritesItBack)
{
    // A whole stick or pad cross is Vector2, while one direction of it, such as leftStick/up, is a
    // Button. Display names split the camel case into words, leftShift becoming "Left Shift"; dpad
    // has the spelling "D-Pad" instead.
    struct Case {
        const char* text;
        DeviceLayout layout;
        ControlKind kind;
        const char* display;
    } cases[] = {
        {"<Keyboard>/w", DeviceLayout::Keyboard, ControlKind::Button, "W"},
        {"<Keyboard>/1", DeviceLayout::Keyboard, ControlKind::Button, "1"},
        {"<Keyboard>/leftShift", DeviceLayout::Keyboard, ControlKind::Button, "Left Shift"},
        {"<Keyboard>/anyKey", DeviceLayout::Keyboard, ControlKind::Button, "Any Key"},
        {"<Keyboard>/ctrl", DeviceLayout::Keyboard, ControlKind::Button, "Ctrl"},
        {"<Mouse>/position", DeviceLayout::Mouse, ControlKind::Vector2, "Position"},
        {"<Mouse>/press", DeviceLayout::Mouse, ControlKind::Button, "Press"},
        {"<Gamepad>/leftStick/up", DeviceLayout::Gamepad, ControlKind::Button, "Left Stick Up"},
        {"<Gamepad>/rightStick", DeviceLayout::Gamepad, ControlKind::Vector2, "Right Stick"},
        {"<Gamepad>/dpad", DeviceLayout::Gamepad, ControlKind::Vector2, "D-Pad"},
        {"<Gamepad>/dpad/right", DeviceLayout::Gamepad, ControlKind::Button, "D-Pad Right"},
        {"<Gamepad>/buttonSouth", DeviceLayout::Gamepad, ControlKind::Button, "Button South"},
        {"<Touchscreen>/position", DeviceLayout::Touchscreen, ControlKind::Vector2, "Position"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto path = InputControlPath::Parse(c.text);
        // Ends the test on a failed parse, because the lines below dereference the result.
        ASSERT_TRUE(path);
        EXPECT_EQ(path->layout, c.layout);
        EXPECT_EQ(path->Kind(), c.kind);
        EXPECT_EQ(path->DisplayName(), c.display);
        EXPECT_EQ(path->ToString(), c.text);
    }
    // Designers type paths by hand; case does not matter, the canonical spelling comes back.
    EXPECT_EQ(InputControlPath::Parse("<gamepad>/ButtonSouth")->ToString(), "<Gamepad>/buttonSouth");
}

TEST(InputControlPath, RejectsTextThatNamesNoControl)
{
    // Each entry breaks one part of the form: a missing control, bracket or slash, an unknown
    // layout or key, a slash with nothing behind it, or a direction below a button, which has
    // none.
    for (const char* text : {"", "<Keyboard>", "<Keyboard>/", "Keyboard/w", "<Keyboard>w", "<Keyboard>/ww", "<Joystick>/trigger",
                             "<Gamepad>/leftStick/", "<Mouse>/leftButton/x", "<Keyboard/w"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(InputControlPath::Parse(text));
    }
}
