#include "game/screens/cheats/commands/Command_UnlockRelics.h"

#include "game/core/achievements/SdkController.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"

namespace durnhold {

void Command_UnlockRelics::UnlockRelics()
{
    ProfileEntity* profile = _profileEntityContainer ? _profileEntityContainer->ChooseEntity.get() : nullptr;
    for (const DraggingRelicDescription* relic : draggingRelicDescriptions) {
        if (!relic)
            continue;
        if (relic->IsOnlyInProfile && profile)
            profile->LockedGenerationRelics.push_back(relic->Name);
        if (relic->RelicFoundStat)
            SdkController::StatIncrease(relic->RelicFoundStat);
    }
}

} // namespace durnhold
