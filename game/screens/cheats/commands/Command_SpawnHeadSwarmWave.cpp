/*
 * Inverts the head-swarm flag on the settings object, so a second call restores the earlier value.
 */
#include "game/screens/cheats/commands/Command_SpawnHeadSwarmWave.h"

#include "game/core/settings/CheatsSettings.h"

namespace durnhold {

void Command_SpawnHeadSwarmWave::ToggleSpawnHeadSwarmWave()
{
    if (cheatsSettings)
        cheatsSettings->spawnWaveWithHeadswarms = !cheatsSettings->spawnWaveWithHeadswarms;
}

} // namespace durnhold
