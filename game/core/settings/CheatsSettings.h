#pragma once
// Developer cheats: designer switches that count only when the build enables cheats, and switches that
// debug commands set at run time, which count always.
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class CheatsSettings : public BalanceObject {
public:
    DURN_ASSET(CheatsSettings)

    bool FreeForSale = false;
    bool TurnOffTutorial = false;
    bool UnlockAllTurrets = false;
    bool ShowTurretDamage = false;
    bool CanUnlockRelics = false;

    // Run-time switches of the debug commands; memory only.
    bool freeForSaleAtRuntime = false;
    bool turnOffTutorialAtRuntime = false;
    bool spawnWaveWithHeadswarms = false;

    bool CheatFreeForSale() const;
    bool CheatTurnOffTutorial() const;
    bool CheatUnlockAllTurrets() const;
    bool CheatShowTurretDamage() const;
    bool CheatCanUnlockRelics() const;

    template <class V>
    void Describe(V& v)
    {
        v("FreeForSale", FreeForSale);
        v("TurnOffTutorial", TurnOffTutorial);
        v("UnlockAllTurrets", UnlockAllTurrets);
        v("ShowTurretDamage", ShowTurretDamage);
        v("CanUnlockRelics", CanUnlockRelics);
    }
};

} // namespace durnhold
