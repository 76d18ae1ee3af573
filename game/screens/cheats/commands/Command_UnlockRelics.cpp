/*
 * Walks the relic list once, adding the names of profile-only relics to the chosen profile and
 * raising the found statistic of relics that have one.
 */
#include "game/screens/cheats/commands/Command_UnlockRelics.h"

#include "game/core/achievements/SdkController.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/screens/cheats/commands/ActiveSceneProfiles.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"

namespace durnhold {

ProfileEntityContainer* Command_UnlockRelics::Profiles() const
{
    return _profileEntityContainer ? _profileEntityContainer : ActiveSceneProfiles(m_Scenes);
}

void Command_UnlockRelics::UnlockRelics()
{
    ProfileEntityContainer* profiles = Profiles();
    // A null profile skips only the profile part below; the statistics still go up.
    ProfileEntity* profile = profiles ? profiles->ChooseEntity.get() : nullptr;
    for (const DraggingRelicDescription* relic : draggingRelicDescriptions) {
        if (!relic)
            continue;
        if (relic->IsOnlyInProfile && profile)
            profile->LockedGenerationRelics.push_back(relic->Name);
        // Separate from the test above, so a relic that is not profile-only counts too.
        if (relic->RelicFoundStat)
            SdkController::StatIncrease(relic->RelicFoundStat);
    }
}

} // namespace durnhold
