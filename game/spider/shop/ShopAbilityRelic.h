#pragma once
// One tier of a relic-shop relic and the values it gives.
#include <vector>

#include "game/core/data/BalanceObject.h"
#include "game/hero/talents/ParamData.h"

namespace durnhold {

class ShopAbilityRelic : public BalanceObject {
public:
    DURN_ASSET(ShopAbilityRelic)

    struct ShowingParamData {
        ParamData Param;
        bool IsShowingPopup = false; // the value gets a row in the description popup

        template <class V>
        void Describe(V& v)
        {
            v("Param", Param);
            v("IsShowingPopup", IsShowingPopup);
        }
    };

    bool IsEnable = true;           // the tier can be bought
    bool IsUnlockedDefault = false; // open without a blueprint
    std::vector<ShowingParamData> Params;
    int Cost = 0;                   // Dust
    bool ShowMechDesc = false;

    template <class V>
    void Describe(V& v)
    {
        v("IsEnable", IsEnable);
        v("IsUnlockedDefault", IsUnlockedDefault);
        v("Params", Params);
        v("Cost", Cost);
        v("ShowMechDesc", ShowMechDesc);
    }
};

} // namespace durnhold
