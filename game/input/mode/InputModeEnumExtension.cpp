/*
 * Classifies input mode values and turns them into display text, keeping no state.
 */
#include "game/input/mode/InputModeEnumExtension.h"

namespace durnhold {

bool InputModeEnumExtension::IsGamepad(InputMode mode)
{
    // Relies on the enum's order: Gamepad (2) through Touch (6) pass, NONE (0) does not, and a new
    // mode numbered above 1 would.
    return static_cast<std::int32_t>(mode) > static_cast<std::int32_t>(InputMode::KeyboardAndMouse);
}

bool InputModeEnumExtension::IsTouch(InputMode mode) { return mode == InputMode::Touch; }

std::string InputModeEnumExtension::FriendlyName(InputMode mode)
{
    if (const std::string_view name = FriendlyNameView(mode); !name.empty())
        return std::string(name);
    // A value without a name becomes its number, so 9 gives "9".
    return std::to_string(static_cast<std::int32_t>(mode));
}

std::string_view InputModeEnumExtension::FriendlyNameView(InputMode mode)
{
    switch (mode) {
    case InputMode::KeyboardAndMouse: return "Keyboard & Mouse";
    case InputMode::XBoxController: return "XBox Controller";
    case InputMode::PSController: return "PS Controller";
    case InputMode::SwitchController: return "Switch Controller";
    case InputMode::NONE: return "NONE";
    case InputMode::Gamepad: return "Gamepad";
    case InputMode::Touch: return "Touch";
    }
    // Reached by a number cast to the enum that matches no case.
    return {};
}

} // namespace durnhold
