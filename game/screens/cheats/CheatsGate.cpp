/*
 * Looks the build settings up afresh on each call, so no answer is cached here.
 */
#include "game/screens/cheats/CheatsGate.h"

#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/ShortAccess.h"

namespace durnhold {

bool CheatsGate::IsEnabled()
{
    const BuildSettings* build = ShortAccess::Build();
    return build && build->CheatsEnable;
}

} // namespace durnhold
