/*
 * Inverts the runtime flag for free purchases on the settings object; null settings are skipped.
 */
#include "game/screens/cheats/commands/Command_FreeCombatUpdates.h"

#include "game/core/settings/CheatsSettings.h"

namespace durnhold {

void Command_FreeCombatUpdates::FreeForSale()
{
    if (cheatsSettings)
        cheatsSettings->freeForSaleAtRuntime = !cheatsSettings->freeForSaleAtRuntime;
}

} // namespace durnhold
