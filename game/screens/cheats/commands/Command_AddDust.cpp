#include "game/screens/cheats/commands/Command_AddDust.h"

#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

void Command_AddDust::AddDust_100000()
{
    if (_profileEntityContainer && _profileEntityContainer->ChooseEntity)
        _profileEntityContainer->ChooseEntity->AdjustDust(100000);
}

} // namespace durnhold
