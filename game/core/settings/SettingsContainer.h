#pragma once
// The run's master settings; the game scene's installer injects its members one by one.
#include "game/core/data/BalanceObject.h"
#include "game/core/time/TimeSettings.h"

namespace durnhold {

class SettingsContainer : public BalanceObject {
public:
    DURN_ASSET(SettingsContainer)

    TimeSettings* TimeSettingsAsset = nullptr; // "TimeSettings"

    template <class V>
    void Describe(V& v)
    {
        v("TimeSettings", TimeSettingsAsset);
    }
};

} // namespace durnhold
