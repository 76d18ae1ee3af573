#pragma once
// Where a ray met a collider.
#include "engine/core/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr; // null: no hit
    Vec2 point;                   // world position
    Vec2 normal;                  // unit surface normal at the point
    float distance = 0.0f;        // from the ray's origin, world units
    float fraction = 0.0f;        // distance over the ray's length

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
