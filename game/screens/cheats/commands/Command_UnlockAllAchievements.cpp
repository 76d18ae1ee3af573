/*
 * Hands the whole job to the achievement controller and keeps no state.
 */
#include "game/screens/cheats/commands/Command_UnlockAllAchievements.h"

#include "game/core/achievements/SdkController.h"

namespace durnhold {

void Command_UnlockAllAchievements::UnlockAllAchievements() { SdkController::UnlockAllAchievements(); }

} // namespace durnhold
