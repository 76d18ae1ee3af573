/*
 * Answers the debug switch from the build settings, and no when there are none.
 */
#include "game/core/log/Log.h"

#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/ShortAccess.h"

namespace durnhold {

bool Log::IsCanDebug()
{
    const BuildSettings* build = ShortAccess::Build();
    return build && build->IsCanDebug;
}

} // namespace durnhold
