/*
 * Inverts the runtime tutorial flag, so a second call brings tutorials back; null settings are
 * skipped.
 */
#include "game/screens/cheats/commands/Command_TurnOffTutorial.h"

#include "game/core/settings/CheatsSettings.h"

namespace durnhold {

void Command_TurnOffTutorial::TurnOffTutorial()
{
    if (cheatsSettings)
        cheatsSettings->turnOffTutorialAtRuntime = !cheatsSettings->turnOffTutorialAtRuntime;
}

} // namespace durnhold
