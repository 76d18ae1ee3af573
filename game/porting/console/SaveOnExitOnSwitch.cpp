#include "game/porting/console/SaveOnExitOnSwitch.h"

#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

void SaveOnExitOnSwitch::SaveProfiles()
{
    if (!_profileEntityContainer) {
        Log::i("No ProfileEntityContainer is available. Skipping save.");
        return;
    }
    _profileEntityContainer->SaveProfiles();
}

} // namespace durnhold
