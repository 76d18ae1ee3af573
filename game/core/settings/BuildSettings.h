#pragma once
// Switches of this build: developer cheats, the store wish-list button, debug log lines.
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class BuildSettings : public BalanceObject {
public:
    DURN_ASSET(BuildSettings)

    bool CheatsEnable = false; // developer cheats and cheat keys work only when set
    bool ShowWishList = false; // the menu's store wish-list button
    bool IsCanDebug = false;   // debug-only log lines are written only when set

    template <class V>
    void Describe(V& v)
    {
        v("CheatsEnable", CheatsEnable);
        v("ShowWishList", ShowWishList);
        v("IsCanDebug", IsCanDebug);
    }
};

} // namespace durnhold
