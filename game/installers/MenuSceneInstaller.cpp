#include "game/installers/MenuSceneInstaller.h"

#include "engine/di/Container.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"

namespace durnhold {

void MenuSceneInstaller::InstallBindings(engine::di::Container& container, engine::Scene*)
{
    container.Bind<InjectedCreatingPrefabsFactory>();
}

} // namespace durnhold
