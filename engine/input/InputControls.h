#pragma once
// The device layouts and their controls, as control paths name them ("<Keyboard>/w", "<Gamepad>/leftStick/up").
// Keyboard controls are numbered by SDL scancode, so a binding names a key position, not a letter of the
// user's keyboard layout; the other layouts number their controls in the tables below.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::input {

enum class DeviceLayout : std::uint8_t { Keyboard, Mouse, Gamepad, Touchscreen, Count };

// Button: 0..1; Axis: a signed single value; Vector2: two axes (sticks, the pointer position).
enum class ControlKind : std::uint8_t { Button, Axis, Vector2 };

namespace KeyboardControl {
constexpr std::uint16_t KeyCount = 512; // controls 0..511 are scancodes
constexpr std::uint16_t AnyKey = 512;
constexpr std::uint16_t Shift = 513;
constexpr std::uint16_t Ctrl = 514;
constexpr std::uint16_t Alt = 515;
constexpr std::uint16_t Count = 516;
} // namespace KeyboardControl

namespace MouseControl {
enum : std::uint16_t { Position, LeftButton, RightButton, MiddleButton, ForwardButton, BackButton, Press, Count };
}

namespace GamepadControl {
enum : std::uint16_t {
    ButtonSouth, ButtonEast, ButtonWest, ButtonNorth, LeftShoulder, RightShoulder, Start, Select,
    LeftStickPress, RightStickPress, DpadUp, DpadDown, DpadLeft, DpadRight, // the stored buttons
    LeftTrigger, RightTrigger, LeftStick, RightStick,                        // the stored axes
    Dpad, LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight, LeftStickX, LeftStickY,
    RightStickUp, RightStickDown, RightStickLeft, RightStickRight, RightStickX, RightStickY, // read from the above
    Count
};
}

namespace TouchscreenControl {
enum : std::uint16_t { Position, Press, Count };
}

// Whether two names are the same but for letter case: designers type paths and names by hand.
bool EqualsNoCase(std::string_view a, std::string_view b);

const char* LayoutName(DeviceLayout layout);
std::optional<DeviceLayout> FindLayout(std::string_view name);

std::uint16_t ControlCount(DeviceLayout layout);
// The control's name within its layout ("leftStick/up"); empty for an unnamed scancode.
std::string_view ControlName(DeviceLayout layout, std::uint16_t control);
// What a player reads for the control ("W", "Left Button", "Button South").
std::string_view ControlDisplayName(DeviceLayout layout, std::uint16_t control);
ControlKind KindOf(DeviceLayout layout, std::uint16_t control);
// Matched without regard to case, as designers type paths by hand.
std::optional<std::uint16_t> FindControl(DeviceLayout layout, std::string_view name);

} // namespace engine::input
