/*
 * Sets up what outlives a single scene: the clock, the session registry, scene loading and the
 * input handlers. The clock's settings are chosen while binding, and the services are then built
 * from one another: the clock from the settings, the registry from the clock, and the scene loader
 * from the registry.
 */
#include "game/installers/ProjectUtilsInstaller.h"

#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "game/core/log/Log.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/session/SessionEntitiesRegisterHandler.h"
#include "game/installers/SettingsContainer.h"
#include "game/core/time/TimeEntity.h"
#include "game/core/time/TimeSettings.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/navigation/NavigationInputSystemHandler.h"

namespace durnhold {
namespace {
// Never returns null. It tries the container's asset, then the registry's default asset, then a
// plain TimeSettings, and logs once per call when the first is absent.
TimeSettings* ClockSettings(const SettingsContainer* settings)
{
    if (settings && settings->TimeSettingsAsset)
        return settings->TimeSettingsAsset;
    // Names the field that is really empty: with a container at path P the log reads "P: field
    // 'TimeSettings'", and with no container it blames this installer's own 'Settings'.
    const std::string where = settings ? settings->AssetPath() + ": field 'TimeSettings'" : std::string("ProjectUtilsInstaller: field 'Settings'");
    Log::e(where + ": missing, the default day length is used");
    if (engine::assets::AssetRegistry* assets = engine::assets::AssetRegistry::Main())
        return &assets->LoadOrDefault<TimeSettings>(ProjectUtilsInstaller::DefaultTimeSettingsPath);
    // Made on the first call that gets here and never deleted, so the pointer bound from it stays
    // valid until the process ends.
    static TimeSettings* fallback = new TimeSettings(); // for the process: no registry holds it
    return fallback;
}
} // namespace

void ProjectUtilsInstaller::InstallBindings(engine::di::Container& container, engine::Scene*)
{
    // ClockSettings runs right here, not at the first resolve, so a missing asset is reported
    // during installation.
    container.Bind<TimeSettings>().FromExisting(ClockSettings(Settings)).CopyIntoDirectSubContainers();
    // The ISessionEntity view lets a scene's registrar collect the clock along with that scene's
    // own run services.
    container.Bind<TimeEntity>().As<ISessionEntity>().FromNew<TimeSettings&, engine::SceneManager*>();
    container.Bind<SessionEntitiesInitable>().FromNew<TimeEntity&>();
    container.Bind<LoadSceneEntity>().FromNew<SessionEntitiesInitable*, engine::SceneManager&>();
    // Only the scene containers answer to it: each scene hands its own run services to the registry.
    container.Bind<SessionEntitiesRegisterHandler>()
        .FromNew<std::vector<ISessionEntity*>, SessionEntitiesInitable&>()
        .MoveIntoDirectSubContainers();
    // The gameplay dispatcher and the navigation service, ticked every frame by the project container.
    container.Bind<PlayerInputSystemHandler>()
        .As<IMovementInput>()
        .As<engine::di::ITickable>()
        .As<ITakingInput>()
        .As<ITurretInput>()
        .As<IStoreInput>()
        .As<ISpiderInput>()
        .As<IShopAbilityInput>()
        .As<IAimInput>()
        .As<IRelicInput>()
        .As<IConstructionInput>()
        .As<ITouchControlsInput>()
        .FromMethod([](engine::di::Container& c) {
            // Built by hand because the clock goes in through Inject, not the constructor. Doing
            // both here means nobody receives a handler without its clock, and resolving the
            // handler also makes the clock if needed.
            auto handler = std::make_shared<PlayerInputSystemHandler>();
            handler->Inject(c.Resolve<TimeEntity>());
            return handler;
        });
    container.Bind<NavigationInputSystemHandler>().As<INavigationInput>().As<engine::di::ITickable>().As<IInteractInput>();
}

} // namespace durnhold
