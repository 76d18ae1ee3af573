#pragma once
// The value of a control or an action: one axis in x, or two axes when it comes from a stick or a position.
#include <cmath>

#include "engine/core/Math.h"

namespace engine::input {

struct InputValue {
    Vec2 value{};
    bool isVector = false;

    // How far the control is actuated: the length of a vector, the size of a single value.
    float Magnitude() const { return isVector ? value.Length() : std::fabs(value.x); }
    float AsFloat() const { return isVector ? value.Length() : value.x; }
    Vec2 AsVector() const { return isVector ? value : Vec2{value.x, 0.0f}; }
    bool operator==(const InputValue&) const = default;
};

} // namespace engine::input
