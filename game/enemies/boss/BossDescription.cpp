/*
 * Picks a countdown's length: at -1 the asset's own seconds count, and another override, 0
 * included, replaces them.
 */
#include "game/enemies/boss/BossDescription.h"

namespace durnhold {

float BossDescription::BossPhase::GetTimerSeconds() const
{
    return overrideTimerSeconds != -1 ? static_cast<float>(overrideTimerSeconds) : TimerSeconds;
}

float BossDescription::GetTimeLastPhase() const
{
    return overrideTimerSeconds != -1 ? static_cast<float>(overrideTimerSeconds) : TimeLastPhase;
}

} // namespace durnhold
