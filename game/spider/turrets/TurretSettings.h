#pragma once
// The run's turret settings: the turret every run starts with, every turret of the game (the unlock cheat's
// list), the switch window and the switching and turning sounds.
#include <vector>

#include "game/core/audio/AudioClipContext.h"
#include "game/core/data/BalanceObject.h"
#include "game/spider/turrets/TurretDescription.h"
#include "game/ui/windows/WindowAsset.h"

namespace durnhold {

class TurretSettings : public BalanceObject {
public:
    DURN_ASSET(TurretSettings)

    TurretDescription* StartingTurret = nullptr;
    std::vector<TurretDescription*> Turrets;
    WindowAsset* SwitchTurretWindow = nullptr;
    AudioClipContext TurretSwitchSound;
    AudioClipContext TurretMovingSound;
    float TurretMovingSoundMinTime = 0.1f; // s of game time a turning sound plays at least

    template <class V>
    void Describe(V& v)
    {
        v("StartingTurret", StartingTurret);
        v("Turrets", Turrets);
        v("SwitchTurretWindow", SwitchTurretWindow);
        v("TurretSwitchSound", TurretSwitchSound);
        v("TurretMovingSound", TurretMovingSound);
        v("TurretMovingSoundMinTime", TurretMovingSoundMinTime);
    }
};

} // namespace durnhold
