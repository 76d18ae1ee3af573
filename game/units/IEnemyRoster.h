#pragma once
// The run's enemies as the Spider's shop abilities reach them: the live enemy units in creation order, each
// carrying its kind as its unit description. The enemy roster implements it; abilities live beside the
// roster and cannot include it.
#include <memory>
#include <span>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace durnhold {

class ITransform;
class UnitDescription;
class UnitEntity;

class IEnemyRoster {
public:
    virtual ~IEnemyRoster() = default;
    // Valid until the roster next adds or removes an enemy.
    virtual std::span<const std::unique_ptr<UnitEntity>> EnemyUnits() const = 0;
    // True when a wave's first enemy is made, false when the wave ends.
    virtual engine::Event<bool>& WaveSpawnedNotice() = 0;
    // The nearest enemy of the first kind of priority that has one strictly within the squared distance;
    // else the plain nearest enemy; none when the roster is empty.
    virtual ITransform* NearestEnemy(engine::Vec2 original, std::span<UnitDescription* const> priority, float sqrDistanceMax) const = 0;
};

} // namespace durnhold
