#pragma once
// The hero's movement input: the stick or keys as a vector every frame, and its last value.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace durnhold {

class IMovementInput {
public:
    virtual ~IMovementInput() = default;
    virtual engine::Event<engine::Vec2>& OnInput() = 0;
    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
};

} // namespace durnhold
