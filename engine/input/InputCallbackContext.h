#pragma once
// What an action's started, performed or canceled callback receives: the action, the phase, the control that
// caused it and the action's value at that moment. A plain value; copying it is cheap and safe.
#include <string_view>

#include "engine/input/InputControlPath.h"
#include "engine/input/InputValue.h"

namespace engine::input {

class InputAction;

enum class InputActionPhase { Waiting, Started, Performed, Canceled };

struct InputCallbackContext {
    InputAction* action = nullptr; // null for a context made by hand (a touch button calling a handler)
    InputActionPhase phase = InputActionPhase::Waiting;
    int deviceId = 0;              // 0: no device
    InputControlPath control{};
    bool hasControl = false;
    InputValue value{};

    float ReadValueFloat() const { return value.AsFloat(); }
    Vec2 ReadValueVec2() const { return value.AsVector(); }
    // The display name of the control that triggered the action ("E", "Button South"); empty without one.
    std::string_view ControlDisplayName() const { return hasControl ? control.DisplayName() : std::string_view{}; }
};

} // namespace engine::input
