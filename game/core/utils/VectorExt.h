#pragma once
// Turning 2D directions: aim offsets of turrets and spreads of projectiles.
#include "engine/core/Math.h"

namespace durnhold {

class VectorExt {
public:
    // Counter-clockwise by the angle in degrees.
    static engine::Vec2 Rotate(engine::Vec2 v, float degrees);
};

} // namespace durnhold
