/*
 * Works out a target on one axis and either returns the description's move directly or, for a
 * kamikaze, races that move against Watch. Both racers run on a linked copy of the context, so the
 * loser can be stopped while the run goes on. Kamikaze awaits both tasks before it returns, since
 * both use that copy.
 */
#include "game/enemies/abilities/LandingUnitAbility.h"

#include <exception>

#include "engine/async/TaskCanceled.h"
#include "engine/async/Yield.h"
#include "engine/physics/Collider.h"
#include "game/core/health/IContactHealthReceiverHandler.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/enemies/abilities/LinkedContext.h"
#include "game/enemies/abilities/StepFailure.h"
#include "game/enemies/ai/FirstOfTwo.h"
#include "game/enemies/descriptions/ContactVictims.h"
#include "game/units/health/HealthActions.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

engine::async::Task<void> LandingUnitAbility::Execute(AiContext& context)
{
    IUnitEntity& unit = StepFailure::Require(context.Unit, context, StaticTypeName, "Unit");
    auto& description = StepFailure::Require(Description, context, StaticTypeName, "Description");
    engine::Vec2 target = context.GetWaypointPosition(Waypoint);
    // For axis X, a unit at (2, 5) and a waypoint at (8, 1) give the target (8, 5).
    if (LandingAxis == Axis::X)
        target.y = unit.Position().y;
    else
        target.x = unit.Position().x;
    if (!IsKamikaze)
        return description.Execute(context, PointAndSpeed{target, Speed}, AnimationState);
    return Kamikaze(unit, *this, context, target);
}

engine::async::Task<void> LandingUnitAbility::Kamikaze(IUnitEntity& unit, LandingUnitAbility& self, AiContext& context, engine::Vec2 target)
{
    // Declared before the two tasks so that it is destroyed after them; they hold references into
    // its copy.
    LinkedContext linked(context);
    engine::async::Task<void> move = self.Description->Execute(linked.Copy, PointAndSpeed{target, self.Speed}, self.AnimationState);
    // Ties the move to the linked token, so Cancel below stops it even where the description does
    // not look at the token.
    move.BindTo(linked.Token());
    engine::async::Task<void> watch = Watch(unit, self, linked.Copy, context);
    int first = 0;
    std::exception_ptr failure;
    try {
        // The result is 0 when the move ended first and 1 when the watcher did.
        first = co_await FirstOfTwo(move, watch);
    } catch (const engine::async::TaskCanceled&) {
        first = move.IsCompleted() ? 0 : 1; // a move ended by a stop of the run
    } catch (...) {
        // Kept until the other task has ended; rethrowing here would leave this frame while that
        // task still uses the copy.
        failure = std::current_exception();
        first = move.IsCompleted() ? 0 : 1;
    }
    linked.Cancel();
    // The other task reads the copy on this frame: it ends first (a stopped move at its next wait, a watcher
    // already past its hit only once the enemy is dead).
    try {
        co_await (first == 0 ? watch : move);
    } catch (const engine::async::TaskCanceled&) {
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Takes both contexts: the copy tells it when the race is over, while the death flag must be
// cleared on the run's own context.
engine::async::Task<void> LandingUnitAbility::Watch(IUnitEntity& unit, LandingUnitAbility& self, AiContext& copy, AiContext& context)
{
    while (!copy.Token.IsCancellationRequested() && !ContactVictims::FirstContact(unit, self.Layer, false))
        co_await engine::async::Yield{};
    if (copy.Token.IsCancellationRequested())
        co_return;
    // Looked up afresh once the loop has seen a contact; if nothing is found this time, the
    // watcher ends without a hit.
    const engine::ContactPoint* contact = ContactVictims::FirstContact(unit, self.Layer, true);
    if (!contact)
        co_return;
    const engine::Vec2 position = unit.Position();
    IHealthReceiver* victim = ContactVictims::ReceiverHandlerOf(*contact->collider)->GetReceiver({position.x, position.y, 0.0f});
    HealthActions::Damage(static_cast<IHealthTransmitter*>(&self), victim, self.Damage, position);
    unit.SetState(self.ExplosionAnimationTrigger);
    co_await engine::async::Delay(ExplosionDelay);
    // Cleared before the lethal damage, so the flag already holds when the unit dies.
    context.CanStartDeathBehaviour = false;
    // The damage equals the health left at this moment, whatever the unit lost during the delay.
    if (auto* self_receiver = dynamic_cast<IHealthReceiver*>(&unit))
        if (HealthEntity* health = self_receiver->Health())
            HealthActions::Damage(static_cast<IHealthTransmitter*>(&self), self_receiver, health->Current(), unit.Position());
}

} // namespace durnhold
