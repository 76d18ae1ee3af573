/*
 * Switches one static override, shared by all boss descriptions, between -1 and the reduced time.
 */
#include "game/screens/cheats/commands/Command_ToggleTimerReduction.h"

#include "game/enemies/boss/BossDescription.h"

namespace durnhold {

void Command_ToggleTimerReduction::Toggle()
{
    // Any value other than -1 goes back to -1, not to 30.
    BossDescription::overrideTimerSeconds = BossDescription::overrideTimerSeconds == -1 ? ReducedSeconds : -1;
}

} // namespace durnhold
