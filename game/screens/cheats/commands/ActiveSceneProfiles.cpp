/*
 * Walks from the scene manager to the active scene, its container and the profile slots. A gap at
 * any step gives null, which the caller must check.
 */
#include "game/screens/cheats/commands/ActiveSceneProfiles.h"

#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

ProfileEntityContainer* ActiveSceneProfiles(engine::SceneManager* scenes)
{
    engine::Scene* active = scenes ? scenes->Active() : nullptr;
    engine::di::Container* container = active ? active->Context() : nullptr;
    return container ? container->TryResolve<ProfileEntityContainer>() : nullptr;
}

} // namespace durnhold
