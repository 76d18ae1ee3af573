#pragma once
// The shop seismic generator's designer data: the relic whose bought tier powers it, the keys of its tier
// values, and the wave's look and sound.
#include <string>

#include "engine/templates/Template.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/data/BalanceObject.h"
#include "game/core/data/Tag.h"
#include "game/spider/shop/ShopRelicElement.h"

namespace durnhold {

class SeismicGeneratorShopAbilityDescription : public BalanceObject {
public:
    DURN_ASSET(SeismicGeneratorShopAbilityDescription)

    ShopRelicElement* Relic = nullptr;                 // its id is the ability's id
    TalentParameterTag* CooldownTag = nullptr;         // s from one wave's start to the earliest next
    TalentParameterTag* RadiusTag = nullptr;           // cells (truncated toward zero)
    TalentParameterTag* Damage = nullptr;              // health taken by each block (truncated toward zero)
    const engine::templates::Template* Wave = nullptr; // a particle system; its start lifetime is the wave's duration
    AudioClipContext WaveSound;

    const std::string& Id() const
    {
        static const std::string none;
        return Relic ? Relic->Id() : none;
    }

    template <class V>
    void Describe(V& v)
    {
        v("Relic", Relic);
        v("CooldownTag", CooldownTag);
        v("RadiusTag", RadiusTag);
        v("Damage", Damage);
        v("Wave", Wave);
        v("WaveSound", WaveSound);
    }
};

} // namespace durnhold
