/*
 * Measures the unit's distance to a waypoint; the point-and-speed form hands its point to the
 * point form, so both value kinds share one limit.
 */
#include "game/enemies/conditions/WaypointPositionTarget.h"

#include "game/units/IUnitEntity.h"

namespace durnhold {

bool WaypointPositionTarget::CheckCompleted(IUnitEntity& entity, const engine::Vec2& point)
{
    // With the default limit of 0.1, a distance of 0.05 passes, while a limit of 0 can never pass.
    return engine::Vec2::Distance(entity.Position(), point) < InaccuracyDistance;
}

bool WaypointPositionTarget::CheckCompleted(IUnitEntity& entity, const PointAndSpeed& pointAndSpeed)
{
    return CheckCompleted(entity, pointAndSpeed.first);
}

} // namespace durnhold
