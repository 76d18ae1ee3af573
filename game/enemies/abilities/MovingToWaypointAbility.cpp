/*
 * Execute validates the list, chooses a point and reserves it before any waiting, so the next unit
 * to choose already sees it taken. Run then awaits the walk and gives the point back, at once or
 * through a detached timer. A reservation is the unit's reference in the point's Mutex, and
 * LastPoints remembers each unit's previous choice.
 */
#include "game/enemies/abilities/MovingToWaypointAbility.h"

#include <exception>
#include <string>

#include "engine/core/Random.h"
#include "game/enemies/abilities/StepFailure.h"
#include "game/units/points/WaypointData.h"

namespace durnhold {
namespace {

bool IsFree(const WaypointData& point) { return !point.Mutex; }

// Clears the reservation only if this unit holds it. Run relies on that, as it is not told whether
// the point was reserved or merely walked to while another unit held it.
void ReleaseIfHeldBy(WaypointData& point, const IUnitEntity& unit)
{
    if (point.Mutex.Get() == &unit)
        point.Mutex = {};
}

} // namespace

engine::async::Task<void> MovingToWaypointAbility::Execute(AiContext& context)
{
    IUnitEntity& unit = StepFailure::Require(context.Unit, context, StaticTypeName, "Unit");
    StepFailure::Require(Description, context, StaticTypeName, "Description");
    if (Waypoint.empty())
        StepFailure::Throw(context, StaticTypeName, "Waypoint", "empty, there is nowhere to walk");
    for (std::size_t i = 0; i < Waypoint.size(); ++i)
        if (!Waypoint[i])
            StepFailure::Throw(context, StaticTypeName, "Waypoint[" + std::to_string(i) + "]", "names no waypoint");
    bool reserve = false;
    WaypointData* point = Choose(unit, reserve);
    if (reserve && IsTakePosition)
        point->Mutex = engine::Ref<engine::Object>(&unit);
    // Stored after Choose has read the previous point, and also when nothing was reserved.
    LastPoints.Set(unit, point);
    return Run(unit, *this, context, *point);
}

// Counts instead of collecting, so a choice allocates nothing.
WaypointData* MovingToWaypointAbility::Choose(IUnitEntity& unit, bool& reserve)
{
    WaypointData** found = LastPoints.Find(unit);
    WaypointData* last = found ? *found : nullptr;
    int free = 0;
    bool lastIsFree = false;
    for (WaypointData* point : Waypoint)
        if (IsFree(*point)) {
            ++free;
            // Tells whether the last point is among the free ones, which decides the count of
            // candidates below.
            lastIsFree = lastIsFree || point == last;
        }
    engine::Random choice = engine::Random::Global().Derive();
    // Draws k below count and takes the candidate reached when k is 0: with count 3 and k = 1 the
    // first candidate is passed over and the second returned. The count must match what the
    // predicate accepts.
    const auto pick = [&](auto candidate, int count) {
        int k = choice.Next(count);
        for (WaypointData* point : Waypoint)
            if (candidate(*point) && k-- == 0)
                return point;
        return Waypoint.front();
    };
    reserve = free > 0;
    // With three free points including the last one, two candidates remain; if another unit holds
    // the last one, all three stay in the draw.
    if (free > 1 && last)
        return pick([&](const WaypointData& p) { return IsFree(p) && &p != last; }, lastIsFree ? free - 1 : free);
    if (free > 0)
        return pick([](const WaypointData& p) { return IsFree(p); }, free);
    return pick([](const WaypointData&) { return true; }, static_cast<int>(Waypoint.size()));
}

engine::async::Task<void> MovingToWaypointAbility::Run(IUnitEntity& unit, MovingToWaypointAbility& self, AiContext& context,
                                                       WaypointData& point)
{
    // A walk that ends because the unit is gone must not touch it (or its run's context) afterwards.
    const engine::Ref<IUnitEntity> held(&unit);
    // Held back so that the reservation is released after a failed walk too, then rethrown.
    std::exception_ptr failure;
    try {
        co_await self.Description->Execute(context, context.GetWaypointPosition(&point), self.AnimationTrigger);
    } catch (...) {
        failure = std::current_exception();
    }
    IUnitEntity* still = held.Get();
    if (still && self.IsTakePosition) {
        // The token is read only while the unit still exists.
        if (context.Token.IsCancellationRequested())
            ReleaseIfHeldBy(point, *still);
        else
            ReleaseLater(*still, point, self.TimeToMutexClear).Forget();
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Bound to the unit: once it is gone its reservation reads as free anyway.
engine::async::Task<void> MovingToWaypointAbility::ReleaseLater(IUnitEntity& unit, WaypointData& point, float seconds)
{
    // Another unit may have taken the point by the time the wait ends, hence the holder check.
    co_await engine::async::Delay(seconds);
    ReleaseIfHeldBy(point, unit);
}

} // namespace durnhold
