/*
 * Answers whether each cheat counts: a designer switch needs the build's CheatsEnable as well,
 * while the two run-time switches read here work without it.
 */
#include "game/core/settings/CheatsSettings.h"

#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/ShortAccess.h"

namespace durnhold {
namespace {
bool CheatsEnabled()
{
    // Without build settings the designer switches are off: FreeForSale set to true still gives
    // false unless freeForSaleAtRuntime is set.
    const BuildSettings* build = ShortAccess::Build();
    return build && build->CheatsEnable;
}
} // namespace

bool CheatsSettings::CheatFreeForSale() const { return (CheatsEnabled() && FreeForSale) || freeForSaleAtRuntime; }
bool CheatsSettings::CheatTurnOffTutorial() const { return (CheatsEnabled() && TurnOffTutorial) || turnOffTutorialAtRuntime; }
bool CheatsSettings::CheatUnlockAllTurrets() const { return CheatsEnabled() && UnlockAllTurrets; }
bool CheatsSettings::CheatShowTurretDamage() const { return CheatsEnabled() && ShowTurretDamage; }
bool CheatsSettings::CheatCanUnlockRelics() const { return CheatsEnabled() && CanUnlockRelics; }

} // namespace durnhold
