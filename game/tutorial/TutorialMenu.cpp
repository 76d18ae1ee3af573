/*
 * Starts the menu's root tutorial as soon as the base runner is built from the chosen profile, the
 * menu canvas and the scene loader.
 */
#include "game/tutorial/TutorialMenu.h"

#include "game/core/profile/ProfileEntityContainer.h"
#include "game/tutorial/TutorialSettings.h"

namespace durnhold {

TutorialMenu::TutorialMenu(TutorialSettings& settings, ProfileEntityContainer& profiles, LoadSceneEntity& loadSceneEntity,
                           engine::Scene* scene)
    : TutorialEntity(settings, profiles.ChooseEntity.get(), settings.TutorialCanvasMenu, &loadSceneEntity, scene)
{
    TryStart(settings.AssetMenu);
}

} // namespace durnhold
