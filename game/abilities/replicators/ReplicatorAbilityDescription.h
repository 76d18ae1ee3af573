#pragma once
// The settings of building replicators at cave entrances: the construction window to open and the statistic
// counted per build.
#include "game/core/achievements/Stat.h"
#include "game/core/data/BalanceObject.h"
#include "game/ui/windows/WindowAsset.h"

namespace durnhold {

class ReplicatorAbilityDescription : public BalanceObject {
public:
    DURN_ASSET(ReplicatorAbilityDescription)

    const WindowAsset* ConstructionWindow = nullptr; // the window that offers the kinds
    Stat* StatReplicator = nullptr;                  // raised by one per build; may be none

    template <class V>
    void Describe(V& v)
    {
        v("ConstructionWindow", ConstructionWindow);
        v("StatReplicator", StatReplicator);
    }
};

} // namespace durnhold
