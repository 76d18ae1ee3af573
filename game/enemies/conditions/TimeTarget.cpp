/*
 * Times an interval per entity: with 2 seconds, a first test at 10.0 stores the start, and one at
 * 12.0 succeeds and clears it.
 */
#include "game/enemies/conditions/TimeTarget.h"

#include "engine/core/Time.h"

namespace durnhold {

bool TimeTarget::CheckCompleted(IUnitEntity& entity, const float& seconds)
{
    const double now = engine::Time::TimeSinceStart();
    const double* start = SwitchWatches.Find(entity);
    if (!start) {
        SwitchWatches.Set(entity, now);
        start = SwitchWatches.Find(entity);
    }
    if (now >= *start + seconds) {
        SwitchWatches.Clear(entity);
        return true;
    }
    return false;
}

} // namespace durnhold
