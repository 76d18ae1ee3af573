#pragma once
// A relic sold for Dust tier by tier. CurrentTier (the number of tiers bought) is run-time state kept in the
// loaded asset for the life of the process.
#include <vector>

#include "game/core/data/IRelicBonusSource.h"
#include "game/core/data/IdentifiableBalanceObject.h"
#include "game/spider/shop/ShopAbilityRelic.h"
#include "game/wall/relics/IShopRelicLine.h"

namespace durnhold {

class ShopRelicElement : public IdentifiableBalanceObject, public IRelicBonusSource, public IShopRelicLine {
public:
    DURN_ASSET(ShopRelicElement)

    bool IsInSpider = false;                // the values are bonuses of the machine
    bool IsSumValue = true;                 // GetValue sums the tiers bought instead of taking the current one
    std::vector<ShopAbilityRelic*> Tiers;   // in buying order: tier n is entry n - 1
    int CurrentTier = 0;                    // tiers bought, 0 = none

    ShopAbilityRelic* CurrentAbility() const;
    ShopAbilityRelic* NextAbility() const;
    float GetValue(const TalentParameterTag* tag) const override;
    static float FindValue(const ShopAbilityRelic* tier, const TalentParameterTag* tag);

    // IShopRelicLine.
    int TierCount() const override { return static_cast<int>(Tiers.size()); }
    const engine::assets::Asset* TierAt(int index) const override
    {
        return index >= 0 && index < TierCount() ? Tiers[static_cast<size_t>(index)] : nullptr;
    }
    const DraggingRelicDescription* PlanRelicAt(int index) const override
    {
        const ShopAbilityRelic* tier = index >= 0 && index < TierCount() ? Tiers[static_cast<size_t>(index)] : nullptr;
        return tier ? tier->PlanRelic : nullptr;
    }

    template <class V>
    void Describe(V& v)
    {
        IdentifiableBalanceObject::Describe(v);
        v("IsInSpider", IsInSpider);
        v("IsSumValue", IsSumValue);
        v("Tiers", Tiers);
    }
};

} // namespace durnhold
