/*
 * Resolves the waypoint once, at the start, and returns the description's own task.
 */
#include "game/enemies/abilities/ProjectileAbility.h"

#include "game/enemies/abilities/StepFailure.h"

namespace durnhold {

engine::async::Task<void> ProjectileAbility::Execute(AiContext& context)
{
    auto& description = StepFailure::Require(Description, context, StaticTypeName, "Description");
    // A waypoint the roster does not carry gives zero, so the target is then the origin.
    const engine::Vec2 target = context.GetWaypointPosition(TargetPoint);
    return description.Execute(context, engine::Vec3{target.x, target.y, 0.0f}, AnimationTrigger);
}

} // namespace durnhold
