/*
 * Makes FontSettings known to the registry passed in, which is not kept here.
 */
#include "game/ui/settings/UiSettingsAssetTypes.h"

#include "engine/assets/AssetRegistry.h"
#include "game/ui/settings/FontSettings.h"

namespace durnhold {

void RegisterUiSettingsAssetTypes(engine::assets::AssetRegistry& r)
{
    r.RegisterType<FontSettings>();
}

} // namespace durnhold
