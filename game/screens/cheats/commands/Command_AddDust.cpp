/*
 * Finds the profile container anew for each command and pays the chosen profile.
 */
#include "game/screens/cheats/commands/Command_AddDust.h"

#include "game/core/profile/ProfileEntityContainer.h"
#include "game/screens/cheats/commands/ActiveSceneProfiles.h"

namespace durnhold {

ProfileEntityContainer* Command_AddDust::Profiles() const
{
    // Nothing is stored, so after a scene change the next command uses the new scene's slots.
    return _profileEntityContainer ? _profileEntityContainer : ActiveSceneProfiles(m_Scenes);
}

void Command_AddDust::AddDust_100000()
{
    ProfileEntityContainer* profiles = Profiles();
    if (profiles && profiles->ChooseEntity)
        profiles->ChooseEntity->AdjustDust(100000);
}

} // namespace durnhold
