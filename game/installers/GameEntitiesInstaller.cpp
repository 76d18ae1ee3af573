#include "game/installers/GameEntitiesInstaller.h"

#include "engine/di/Container.h"
#include "game/core/session/SessionEntityBase.h"

namespace durnhold {

void GameEntitiesInstaller::InstallBindings(engine::di::Container& container, engine::Scene*)
{
    container.Bind<SessionEntityBase>().As<ISessionEntity>();
}

} // namespace durnhold
