#include "game/installers/GameSceneInstaller.h"

#include "engine/di/Container.h"

namespace durnhold {

void GameSceneInstaller::InstallBindings(engine::di::Container&, engine::Scene*) {}

} // namespace durnhold
