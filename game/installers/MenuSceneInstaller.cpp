#include "game/installers/MenuSceneInstaller.h"

#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/ui/gamepad/GamepadSelectableGroupController.h"

namespace durnhold {

void MenuSceneInstaller::InstallBindings(engine::di::Container& container, engine::Scene*)
{
    container.Bind<InjectedCreatingPrefabsFactory>();
    // It subscribes to the navigation input when made and lets go when this container is disposed.
    container.Bind<GamepadSelectableGroupController>();
}

} // namespace durnhold
