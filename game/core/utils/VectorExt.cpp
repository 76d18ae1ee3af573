/*
 * Applies the 2D rotation matrix, which keeps the length up to rounding: (1, 0) turned by 90
 * degrees gives about (0, 1).
 */
#include "game/core/utils/VectorExt.h"

#include <cmath>
#include <numbers>

namespace durnhold {

engine::Vec2 VectorExt::Rotate(engine::Vec2 v, float degrees)
{
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace durnhold
