/*
 * Execute checks the unit at the call, and the coroutine Run then waits a frame and sets the
 * state.
 */
#include "game/enemies/abilities/AnimationChangeAbility.h"

#include "engine/async/Yield.h"
#include "game/enemies/abilities/StepFailure.h"
#include "game/units/IUnitEntity.h"

namespace durnhold {

engine::async::Task<void> AnimationChangeAbility::Execute(AiContext& context)
{
    return Run(StepFailure::Require(context.Unit, context, StaticTypeName, "Unit"), *this);
}

engine::async::Task<void> AnimationChangeAbility::Run(IUnitEntity& unit, const AnimationChangeAbility& self)
{
    co_await engine::async::Yield{};
    // Trigger is read after the wait, so the step must outlive its task.
    unit.SetState(self.Trigger);
}

} // namespace durnhold
