#pragma once
// A relic sold for Dust tier by tier. CurrentTier (the number of tiers bought) is run-time state kept in the
// loaded asset for the life of the process.
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/data/IRelicBonusSource.h"
#include "game/core/data/IdentifiableBalanceObject.h"
#include "game/spider/shop/ShopAbilityRelic.h"
#include "game/ui/localization/LocalizedString.h"
#include "game/wall/relics/IShopRelicLine.h"
#include "game/worldgen/settings/LoadedAsset.h"

namespace durnhold {

class ShopRelicElement : public IdentifiableBalanceObject, public IRelicBonusSource, public IShopRelicLine {
public:
    DURN_LOADED_ASSET(ShopRelicElement)

    static constexpr char RecordSeparator = ':';

    AudioClipContext BuySound;                          // played after a purchase, flat, when it has a clip
    LocalizedString DescriptionTerm;                    // the relic's description in the ability bar
    const engine::Sprite* EnableRelicSprite = nullptr;  // the ability bar's icon when usable
    const engine::Sprite* DisableRelicSprite = nullptr; // and when not
    std::string InputKey;                               // the ability bar's key prompt name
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
        v("BuySound", BuySound);
        v("DescriptionTerm", DescriptionTerm);
        v("EnableRelicSprite", EnableRelicSprite);
        v("DisableRelicSprite", DisableRelicSprite);
        v("InputKey", InputKey);
        v("IsInSpider", IsInSpider);
        v("IsSumValue", IsSumValue);
        v("Tiers", Tiers);
    }

    // The profile keeps "Id:tier": an id with the separator in it could not be read back.
    void Loaded(engine::assets::FieldReader& reader)
    {
        if (InternalId.find(RecordSeparator) != std::string::npos)
            reader.Error("InternalId", "expected an id without ':' (the profile records it as id:tier), got \"" + InternalId
                                           + "\"; its purchases could not be restored");
    }
};

} // namespace durnhold
