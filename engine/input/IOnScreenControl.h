#pragma once
// A control drawn on the screen that takes hold of a finger: the input system offers it each new touch, and
// once it has claimed one, the touch's moves and its end.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine::input {

enum class TouchPhase { Began, Moved, Ended };

class IOnScreenControl {
public:
    virtual ~IOnScreenControl() = default;
    // position: screen pixels, origin at the bottom left. For Began, true claims the finger.
    virtual bool OnTouch(TouchPhase phase, std::int64_t finger, Vec2 position) = 0;
};

} // namespace engine::input
