/*
 * Execute returns the description's own task, so this step adds no coroutine and keeps no state
 * between runs.
 */
#include "game/enemies/abilities/AttackContactAbility.h"

#include "game/enemies/abilities/StepFailure.h"

namespace durnhold {

engine::async::Task<void> AttackContactAbility::Execute(AiContext& context)
{
    return StepFailure::Require(Description, context, StaticTypeName, "Description").Execute(context, TargetLayerMask, AnimationTrigger);
}

} // namespace durnhold
