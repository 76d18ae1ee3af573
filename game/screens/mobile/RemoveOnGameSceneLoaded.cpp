/*
 * Destroys the settings button by its path in the loaded scenes, once the platform check has let
 * the call through.
 */
#include "game/screens/mobile/RemoveOnGameSceneLoaded.h"

#include "game/porting/mobile/MobilePlatform.h"
#include "game/screens/mobile/RemoveElements.h"

namespace durnhold {

void RemoveOnGameSceneLoaded::RemoveSettingsButton(engine::SceneManager& scenes)
{
    if (MobilePlatform::IsMobile())
        return;
    RemoveElements::DestroyAtPath(scenes, SettingsButtonPath);
}

} // namespace durnhold
