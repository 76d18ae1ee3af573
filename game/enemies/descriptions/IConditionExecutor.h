#pragma once
// Decides how often a step description's work runs: calls execute as often as its rule says, testing the
// targets with the unit and the step's value, and completes when it stops. The task is bound to the unit (its
// first engine-object argument); the token is tested where the rule says, not at every wait.
#include <memory>
#include <span>

#include "engine/assets/Describable.h"
#include "engine/async/Task.h"
#include "game/enemies/ai/AbilityWork.h"
#include "game/enemies/ai/CancellationToken.h"
#include "game/enemies/descriptions/ITarget.h"
#include "game/units/IUnitEntity.h" // complete: the tasks are bound to the unit

namespace durnhold {

template <class T>
using TargetList = std::span<const std::unique_ptr<ITarget<T>>>;

template <class T>
class IConditionExecutor : public engine::assets::Describable {
public:
    virtual engine::async::Task<void> ExecuteCondition(AbilityWork execute, IUnitEntity& owner, T custom,
                                                       CancellationToken cancellationToken, TargetList<T> target) = 0;
};

} // namespace durnhold
