/*
 * Waits, a frame at a time, for the platform storage instance, then loads the preferences once and
 * disables itself.
 */
#include "game/core/preferences/LoadPreferencesWhenPlatformInstanceIsInitialized.h"

#include "game/core/platform/PlatformProvider.h"
#include "game/core/preferences/PreferencesGeneric.h"

namespace durnhold {

void LoadPreferencesWhenPlatformInstanceIsInitialized::OnUpdate()
{
    if (!PlatformStorage::HasPlatformInstance())
        return;
    PreferencesGeneric::Load();
    SetEnabled(false);
}

} // namespace durnhold
