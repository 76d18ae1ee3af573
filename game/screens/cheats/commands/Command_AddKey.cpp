#include "game/screens/cheats/commands/Command_AddKey.h"

#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

void Command_AddKey::AddKey()
{
    if (_profileEntityContainer && _profileEntityContainer->ChooseEntity)
        _profileEntityContainer->ChooseEntity->AdjustKey();
}

} // namespace durnhold
