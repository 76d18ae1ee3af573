#pragma once
// How the player is playing, as the one process-wide input mode tells it (InputModeUtil holds it).
#include <cstdint>

namespace durnhold {

enum class InputMode : std::int32_t {
    NONE = 0,
    KeyboardAndMouse = 1,
    Gamepad = 2,
    XBoxController = 3,
    PSController = 4,
    SwitchController = 5,
    Touch = 6,
};

} // namespace durnhold
