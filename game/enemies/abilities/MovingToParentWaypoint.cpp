/*
 * Execute checks the unit and description at the call; Run waits a frame, finds the parent, draws
 * one of its waypoints and awaits the description's walk there.
 */
#include "game/enemies/abilities/MovingToParentWaypoint.h"

#include "engine/async/Yield.h"
#include "engine/core/Random.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/abilities/StepFailure.h"
#include "game/units/points/Waypoint.h"

namespace durnhold {

engine::async::Task<void> MovingToParentWaypoint::Execute(AiContext& context)
{
    IUnitEntity& unit = StepFailure::Require(context.Unit, context, StaticTypeName, "Unit");
    // The result is dropped: this check is what lets Run dereference Description.
    StepFailure::Require(Description, context, StaticTypeName, "Description");
    return Run(unit, *this, context);
}

engine::async::Task<void> MovingToParentWaypoint::Run(IUnitEntity& unit, MovingToParentWaypoint& self, AiContext& context)
{
    co_await engine::async::Yield{};
    // Without a FoeEntity to ask, the unit serves as its own parent.
    IUnitEntity* parent = context.FoeEntity ? context.FoeEntity->GetParent(unit) : &unit;
    const auto waypoints = parent->UnitWaypoints();
    // Thrown inside the coroutine, so this failure arrives through the task and not from Execute.
    if (waypoints.empty())
        StepFailure::Throw(context, StaticTypeName, "UnitWaypoints", "the parent's view carries no waypoints");
    engine::Random choice = engine::Random::Global().Derive();
    const Waypoint* waypoint = waypoints[static_cast<std::size_t>(choice.Next(static_cast<int>(waypoints.size())))].Get();
    // A waypoint reference that resolves to nothing gives a default Vec2.
    co_await self.Description->Execute(context, waypoint ? waypoint->Position() : engine::Vec2{}, {});
}

} // namespace durnhold
