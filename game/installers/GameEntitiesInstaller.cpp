#include "game/installers/GameEntitiesInstaller.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/di/Container.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/installers/SettingsContainer.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/settings/WorldDescription.h"

namespace durnhold {
namespace {
WorldDescription& World(const SettingsContainer* settings)
{
    if (settings && settings->World)
        return *settings->World;
    Log::e((settings ? settings->AssetPath() + ": field 'World'" : std::string("GameEntitiesInstaller: field 'Settings'"))
           + ": missing, the run has an empty wall");
    static WorldDescription empty; // for the process: no registry holds it
    return empty;
}
} // namespace

void GameEntitiesInstaller::InstallBindings(engine::di::Container& container, engine::Scene*)
{
    container.Bind<WorldDescription>().FromExisting(&World(Settings));
    container.Bind<WorldEntity>().As<ISessionEntity>().FromNew<WorldDescription&, ProfileEntityContainer&>();
}

} // namespace durnhold
