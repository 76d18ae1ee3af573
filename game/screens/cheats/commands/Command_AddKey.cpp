/*
 * Gives the chosen profile one key. The container is looked up again on every run, and nothing
 * happens when no container or no chosen profile is there.
 */
#include "game/screens/cheats/commands/Command_AddKey.h"

#include "game/core/profile/ProfileEntityContainer.h"
#include "game/screens/cheats/commands/ActiveSceneProfiles.h"

namespace durnhold {

ProfileEntityContainer* Command_AddKey::Profiles() const
{
    return _profileEntityContainer ? _profileEntityContainer : ActiveSceneProfiles(m_Scenes);
}

void Command_AddKey::AddKey()
{
    ProfileEntityContainer* profiles = Profiles();
    if (profiles && profiles->ChooseEntity)
        profiles->ChooseEntity->AdjustKey();
}

} // namespace durnhold
