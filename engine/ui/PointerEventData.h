#pragma once
// One pointer event: which pointer (the mouse, or a finger), where it is on the screen, and where it went down.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine::ui {

struct PointerEventData {
    static constexpr std::int64_t MousePointer = -1;

    std::int64_t pointerId = MousePointer;
    bool isTouch = false;
    Vec2 position;      // screen pixels from the bottom-left
    Vec2 pressPosition; // where it went down
};

} // namespace engine::ui
