/*
 * Execute validates the unit and the list at the call, then Run awaits the steps one at a time on
 * the same context, so a step begins once the one before it has ended.
 */
#include "game/enemies/abilities/CycleAbility.h"

#include "engine/async/Yield.h"
#include "game/enemies/abilities/StepFailure.h"
#include "game/units/IUnitEntity.h"

namespace durnhold {

engine::async::Task<void> CycleAbility::Execute(AiContext& context)
{
    IUnitEntity& unit = StepFailure::Require(context.Unit, context, StaticTypeName, "Unit");
    if (Abilities.empty())
        StepFailure::Throw(context, StaticTypeName, "Abilities", "empty, there is nothing to cycle");
    return Run(unit, *this, context);
}

// Passes the factory down to the nested steps, skipping the empty slots that Run skips too.
void CycleAbility::Inject(InjectedCreatingPrefabsFactory& factory)
{
    for (auto& step : Abilities)
        if (step)
            step->Inject(factory);
}

engine::async::Task<void> CycleAbility::Run(IUnitEntity& unit, CycleAbility& self, AiContext& context)
{
    // Asked before each round and each step; a step already under way has to notice a stop itself.
    const auto going = [&] { return !context.Token.IsCancellationRequested() && !unit.IsDead(); };
    while (going()) {
        // The list is read again at every step, as the step loop does.
        for (std::size_t i = 0; i < self.Abilities.size() && going(); ++i)
            if (IUnitAbility* step = self.Abilities[i].get())
                co_await step->Execute(context);
        co_await engine::async::Yield{};
    }
}

} // namespace durnhold
