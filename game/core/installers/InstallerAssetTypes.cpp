/*
 * Makes the four installer classes known to the asset registry it is given, so it has to run
 * before a file naming one of them is read through that registry.
 */
#include "game/core/installers/InstallerAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "game/core/installers/GameEntitiesInstaller.h"
#include "game/core/installers/ProfileInstaller.h"
#include "game/core/installers/ProjectSettingsInstaller.h"
#include "game/core/installers/ProjectUtilsInstaller.h"

namespace durnhold {

void RegisterInstallerAssetTypes(engine::assets::AssetRegistry& r)
{
    r.RegisterType<ProjectUtilsInstaller>();
    r.RegisterType<ProfileInstaller>();
    r.RegisterType<ProjectSettingsInstaller>();
    r.RegisterType<GameEntitiesInstaller>();
}

} // namespace durnhold
