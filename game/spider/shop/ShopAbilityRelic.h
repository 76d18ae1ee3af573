#pragma once
// One tier of a relic-shop relic and the values it gives.
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/data/BalanceObject.h"
#include "game/hero/talents/ParamData.h"
#include "game/ui/localization/LocalizedString.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"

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
    DraggingRelicDescription* PlanRelic = nullptr; // the world relic whose finding unlocks the tier
    const engine::Sprite* Icon = nullptr;
    LocalizedString Name;
    LocalizedString Description;

    template <class V>
    void Describe(V& v)
    {
        v("IsEnable", IsEnable);
        v("IsUnlockedDefault", IsUnlockedDefault);
        v("Params", Params);
        v("Cost", Cost);
        v("ShowMechDesc", ShowMechDesc);
        v("PlanRelic", PlanRelic);
        v("Icon", Icon);
        v("Name", Name);
        v("Description", Description);
    }
};

} // namespace durnhold
