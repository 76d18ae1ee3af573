#pragma once
// Questions about an input mode value: gamepad or not, touch or not, and its display text.
#include <string>
#include <string_view>

#include "game/input/mode/InputMode.h"

namespace durnhold {

class InputModeEnumExtension {
public:
    // Every mode above KeyboardAndMouse, Touch included: touch play aims and selects as a pad does.
    static bool IsGamepad(InputMode mode);
    static bool IsTouch(InputMode mode);
    static std::string FriendlyName(InputMode mode);
    // The same for a named mode, as a constant text; empty for a value outside the list.
    static std::string_view FriendlyNameView(InputMode mode);
};

} // namespace durnhold
