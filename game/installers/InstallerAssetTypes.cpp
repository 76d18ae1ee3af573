/*
 * Makes the installer classes and the settings container known to an asset registry by type. Each
 * call stands alone and binds nothing; the bindings come later, from each installer's
 * InstallBindings.
 */
#include "game/installers/InstallerAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "game/installers/GameEntitiesInstaller.h"
#include "game/installers/GameSceneInstaller.h"
#include "game/installers/MenuSceneInstaller.h"
#include "game/installers/PlayerControlInstaller.h"
#include "game/installers/ProfileInstaller.h"
#include "game/installers/ProjectSettingsInstaller.h"
#include "game/installers/ProjectUtilsInstaller.h"
#include "game/installers/SettingsContainer.h"
#include "game/installers/SettingsInstaller.h"

namespace durnhold {

void RegisterInstallerAssetTypes(engine::assets::AssetRegistry& r)
{
    r.RegisterType<ProjectUtilsInstaller>();
    r.RegisterType<ProfileInstaller>();
    r.RegisterType<ProjectSettingsInstaller>();
    r.RegisterType<MenuSceneInstaller>();
    r.RegisterType<SettingsInstaller>();
    r.RegisterType<GameEntitiesInstaller>();
    r.RegisterType<PlayerControlInstaller>();
    r.RegisterType<GameSceneInstaller>();
    // ProjectUtilsInstaller reads the clock's settings through this asset, and logs its path when
    // they are missing.
    r.RegisterType<SettingsContainer>();
}

} // namespace durnhold
