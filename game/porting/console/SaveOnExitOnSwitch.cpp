/*
 * Looks for the profile container afresh on each save and keeps the result in a local, so nothing
 * found in one scene is held into the next; with none to be found it logs and saves nothing.
 */
#include "game/porting/console/SaveOnExitOnSwitch.h"

#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

void SaveOnExitOnSwitch::SaveProfiles()
{
    ProfileEntityContainer* profiles = _profileEntityContainer;
    engine::Scene* active = m_Scenes ? m_Scenes->Active() : nullptr;
    if (!profiles && active && active->Context())
        profiles = active->Context()->TryResolve<ProfileEntityContainer>();
    if (!profiles) {
        Log::i("No ProfileEntityContainer is available. Skipping save.");
        return;
    }
    profiles->SaveProfiles();
}

} // namespace durnhold
