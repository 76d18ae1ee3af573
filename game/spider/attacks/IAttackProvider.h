#pragma once
// Where an attack starts and where it points: a turret's barrel, a flying projectile.
#include "engine/core/Math.h"

namespace durnhold {

class IAttackProvider {
public:
    virtual ~IAttackProvider() = default;
    virtual engine::Vec2 AttackPoint() const = 0;
    // Not necessarily of unit length: a projectile gives its velocity.
    virtual engine::Vec2 AttackDirection() const = 0;
};

} // namespace durnhold
