/*
 * Looks up the waypoint's position once, at the call, and returns the description's task.
 */
#include "game/enemies/abilities/MoveUnitToWaypointAbility.h"

#include "game/enemies/abilities/StepFailure.h"

namespace durnhold {

engine::async::Task<void> MoveUnitToWaypointAbility::Execute(AiContext& context)
{
    // Only the description is required here; Waypoint goes to the context as it is.
    auto& description = StepFailure::Require(_MovingAbilityDescriptionDescription, context, StaticTypeName,
                                             "_MovingAbilityDescriptionDescription");
    return description.Execute(context, context.GetWaypointPosition(Waypoint), AnimationTrigger);
}

} // namespace durnhold
