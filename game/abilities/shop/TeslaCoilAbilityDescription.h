#pragma once
// The tesla coil's designer data: the relic whose bought tier powers it, the keys of its tier values, the
// enemy kinds its chains strike in order of preference, and the look and sound of a strike.
#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/data/BalanceObject.h"
#include "game/core/data/Tag.h"
#include "game/spider/shop/ShopRelicElement.h"
#include "game/units/UnitDescription.h"

namespace durnhold {

class TeslaCoilAbilityDescription : public BalanceObject {
public:
    DURN_ASSET(TeslaCoilAbilityDescription)

    ShopRelicElement* Relic = nullptr;                     // its id is the ability's id
    const engine::templates::Template* Link = nullptr;     // shown at each struck enemy for LinkLifeTime
    TalentParameterTag* DamageTag = nullptr;               // health taken by one strike
    TalentParameterTag* RicochetQuantityTag = nullptr;     // strikes of one chain (truncated toward zero)
    TalentParameterTag* DistanceTag = nullptr;             // reach of a strike, world units
    TalentParameterTag* WorkingTimeTag = nullptr;          // s one activation keeps firing chains
    TalentParameterTag* CooldownTag = nullptr;             // s returned by Activate
    TalentParameterTag* CooldownBetweenShotTag = nullptr;  // s between two chains
    std::vector<UnitDescription*> Priority;                // enemy kinds a chain may strike, preferred first
    float CooldownBetweenRicochet = 0.2f;                  // s between two strikes of a chain
    float LinkLifeTime = 0.3f;                             // s a strike's link stays
    AudioClipContext Sound;                                // a chain's sound

    const std::string& Id() const
    {
        static const std::string none;
        return Relic ? Relic->Id() : none;
    }

    template <class V>
    void Describe(V& v)
    {
        v("Relic", Relic);
        v("Link", Link);
        v("DamageTag", DamageTag);
        v("RicochetQuantityTag", RicochetQuantityTag);
        v("DistanceTag", DistanceTag);
        v("WorkingTimeTag", WorkingTimeTag);
        v("CooldownTag", CooldownTag);
        v("CooldownBetweenShotTag", CooldownBetweenShotTag);
        v("Priority", Priority);
        v("CooldownBetweenRicochet", CooldownBetweenRicochet);
        v("LinkLifeTime", LinkLifeTime);
        v("Sound", Sound);
    }
};

} // namespace durnhold
