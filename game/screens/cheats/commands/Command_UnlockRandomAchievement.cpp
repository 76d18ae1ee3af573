/*
 * Leaves both the choice and the unlocking to the achievement controller.
 */
#include "game/screens/cheats/commands/Command_UnlockRandomAchievement.h"

#include "game/core/achievements/SdkController.h"

namespace durnhold {

void Command_UnlockRandomAchievement::DoIt() { SdkController::UnlockRandomAchievement(); }

} // namespace durnhold
