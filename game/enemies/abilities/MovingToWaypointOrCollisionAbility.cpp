/*
 * Races two tasks under a linked copy of the context: the description's move toward the waypoint,
 * and a watcher that looks for a contact once per frame. Execute checks the data and resolves the
 * target up front, then Run waits for the first to end, cancels the copy and waits for both. A
 * failure from the race is held until that cleanup is over, then rethrown.
 */
#include "game/enemies/abilities/MovingToWaypointOrCollisionAbility.h"

#include <exception>

#include "engine/async/TaskCanceled.h"
#include "engine/async/Yield.h"
#include "game/enemies/abilities/LinkedContext.h"
#include "game/enemies/abilities/StepFailure.h"
#include "game/enemies/ai/FirstOfTwo.h"
#include "game/enemies/descriptions/ContactVictims.h"

namespace durnhold {

engine::async::Task<void> MovingToWaypointOrCollisionAbility::Execute(AiContext& context)
{
    IUnitEntity& unit = StepFailure::Require(context.Unit, context, StaticTypeName, "Unit");
    StepFailure::Require(Description, context, StaticTypeName, "Description");
    return Run(unit, *this, context, context.GetWaypointPosition(Waypoint));
}

engine::async::Task<void> MovingToWaypointOrCollisionAbility::Run(IUnitEntity& unit, MovingToWaypointOrCollisionAbility& self,
                                                                  AiContext& context, engine::Vec2 target)
{
    LinkedContext linked(context);
    engine::async::Task<void> move = self.Description->Execute(linked.Copy, target, self.AnimationTrigger);
    move.BindTo(linked.Token());
    engine::async::Task<void> watch = Watch(unit, self.CollisionObjectLayer, linked.Copy);
    watch.BindTo(linked.Token());
    std::exception_ptr failure;
    try {
        co_await FirstOfTwo(move, watch);
    } catch (const engine::async::TaskCanceled&) {
    } catch (...) {
        // co_await is not allowed inside a catch block, so the failure is stored and the waits
        // below come first.
        failure = std::current_exception();
    }
    linked.Cancel();
    // Both are bound to the copy's token: the one still running ends at its next wait, before the copy goes.
    for (engine::async::Task<void>* task : {&move, &watch})
        try {
            // The race has already settled the result, so a failure of the other task is dropped
            // here.
            co_await *task;
        } catch (...) {
        }
    if (failure)
        std::rethrow_exception(failure);
}

engine::async::Task<void> MovingToWaypointOrCollisionAbility::Watch(IUnitEntity& unit, engine::LayerMask layers, AiContext& copy)
{
    // The token is tested first, so a stopped watcher makes no further contact query.
    while (!copy.Token.IsCancellationRequested() && !ContactVictims::FirstContact(unit, layers, false))
        co_await engine::async::Yield{};
}

} // namespace durnhold
