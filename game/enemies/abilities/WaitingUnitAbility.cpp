/*
 * Returns the description's own task; a missing description throws from the call itself, before
 * any wait begins.
 */
#include "game/enemies/abilities/WaitingUnitAbility.h"

#include "game/enemies/abilities/StepFailure.h"

namespace durnhold {

engine::async::Task<void> WaitingUnitAbility::Execute(AiContext& context)
{
    return StepFailure::Require(TimeDescription, context, StaticTypeName, "TimeDescription").Execute(context, Time, {});
}

} // namespace durnhold
