#pragma once
// What an enemy's ranged shot needs of a projectile kind: launch one from a point along a direction (not
// normalised) carrying a fixed damage. The turrets' projectile descriptions answer it.
#include "engine/core/Math.h"

namespace durnhold {

class IProjectileLauncher {
public:
    virtual ~IProjectileLauncher() = default;
    virtual void Launch(engine::Vec2 attackPoint, engine::Vec2 attackDirection, float damage) = 0;
};

} // namespace durnhold
