#pragma once
// Questions about an input mode value: gamepad or not, touch or not, and its display text.
#include <string>

#include "game/input/mode/InputMode.h"

namespace durnhold {

class InputModeEnumExtension {
public:
    // Every mode above KeyboardAndMouse, Touch included: touch play aims and selects as a pad does.
    static bool IsGamepad(InputMode mode);
    static bool IsTouch(InputMode mode);
    static std::string FriendlyName(InputMode mode);
};

} // namespace durnhold
