#pragma once
// One point of a solid contact, seen from one of its two colliders.
#include "engine/core/Math.h"

namespace engine {

class Collider;

struct ContactPoint {
    Vec2 point;                        // world position
    Vec2 normal;                       // unit, points from the other collider toward this side's collider
    float separation = 0.0f;           // negative when the shapes overlap
    Collider* collider = nullptr;      // the other collider
    Collider* otherCollider = nullptr; // this side's collider
};

} // namespace engine
