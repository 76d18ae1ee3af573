/*
 * Reduces a bounded value to a fraction: 30 between 0 and 120 gives 0.25.
 */
#include "game/units/health/StatsEntity.h"

namespace durnhold {

float StatsEntity::Ratio() const
{
    const float delta = Delta();
    return delta == 0.0f ? 0.0f : (Current() - Min()) / delta;
}

} // namespace durnhold
