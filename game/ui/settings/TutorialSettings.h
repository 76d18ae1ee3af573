#pragma once
// The tutorials of the game and what follows each of them: one asset, bound for every scene by the project
// container. Its fields arrive with the tutorial service that reads them.
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class TutorialSettings : public BalanceObject {
public:
    DURN_ASSET(TutorialSettings)

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
