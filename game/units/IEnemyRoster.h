#pragma once
// The run's enemies as the Spider's shop abilities reach them: the live enemy units in creation order, each
// carrying its kind as its unit description. The enemy roster implements it; abilities live beside the
// roster and cannot include it.
#include <memory>
#include <span>

namespace durnhold {

class IUnitEntity;
class UnitEntity;

class IEnemyRoster {
public:
    virtual ~IEnemyRoster() = default;
    // Valid until the roster next adds or removes an enemy.
    virtual std::span<const std::unique_ptr<UnitEntity>> EnemyUnits() const = 0;
    // Pauses or resumes the behaviour script of the roster's first runner driving unit; false when no runner
    // drives it (the hero, the boss, anything not an enemy of this roster).
    virtual bool PauseBehaviour(const IUnitEntity& unit, bool isPause) = 0;
};

} // namespace durnhold
