/*
 * Empties the shop settings' GettedKeys when the component starts; without settings it does
 * nothing.
 */
#include "game/wall/relics/ClearKeys.h"

#include "game/core/settings/ShortAccess.h"
#include "game/wall/relics/ShopRelicsSettings.h"

namespace durnhold {

void ClearKeys::OnStarted()
{
    if (ShopRelicsSettings* shop = ShortAccess::ShopRelics())
        shop->GettedKeys.clear();
}

} // namespace durnhold
