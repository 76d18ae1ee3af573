/*
 * Writes the fixed threshold, not the profile's actual key count; with no container or chosen
 * profile, nothing is set.
 */
#include "game/core/components/AchievementResolver.h"

#include "game/core/achievements/SdkController.h"

namespace durnhold {

void AchievementResolver::OnStarted()
{
    const ProfileEntity* chosen = ProfileContainer ? ProfileContainer->ChooseEntity.get() : nullptr;
    if (chosen && chosen->KeyQuantity >= KeysForTheStatistic)
        SdkController::StatSet(KeyStat, KeysForTheStatistic);
}

} // namespace durnhold
