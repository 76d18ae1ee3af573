#pragma once
// The shock wave's designer data: the relic whose bought tier powers it, the wave object (a particle system
// whose hits its relay reports), the keys of its tier values, the damage over the wave's life, its sound and
// the layers its particles hit.
#include <string>

#include "engine/physics/PhysicsLayers.h"
#include "engine/render/AnimationCurve.h"
#include "engine/templates/Template.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/data/BalanceObject.h"
#include "game/core/data/Tag.h"
#include "game/spider/shop/ShopRelicElement.h"

namespace durnhold {

class ShockWaveAbilityDescription : public BalanceObject {
public:
    DURN_ASSET(ShockWaveAbilityDescription)

    ShopRelicElement* Relic = nullptr;                        // its id is the ability's id
    const engine::templates::Template* ShockViewPrefab = nullptr; // a particle-hit relay with its particle system
    TalentParameterTag* CooldownTag = nullptr;                // s returned by Activate
    TalentParameterTag* StunTimeTag = nullptr;                // s of real time an enemy's behaviour waits
    TalentParameterTag* LifeTimeTag = nullptr;                // s the wave runs
    TalentParameterTag* MinimalDamageTag = nullptr;           // health taken at curve value 0
    TalentParameterTag* MaximalDamageTag = nullptr;           // health taken at curve value 1
    engine::AnimationCurve DamageCurve;                       // blend over the wave's elapsed fraction (0..1)
    AudioClipContext WaveAudio;
    engine::LayerMask Layer = 0;                              // what the wave's particles hit

    const std::string& Id() const
    {
        static const std::string none;
        return Relic ? Relic->Id() : none;
    }

    template <class V>
    void Describe(V& v)
    {
        v("Relic", Relic);
        v("ShockViewPrefab", ShockViewPrefab);
        v("CooldownTag", CooldownTag);
        v("StunTimeTag", StunTimeTag);
        v("LifeTimeTag", LifeTimeTag);
        v("MinimalDamageTag", MinimalDamageTag);
        v("MaximalDamageTag", MaximalDamageTag);
        v("DamageCurve", DamageCurve);
        v("WaveAudio", WaveAudio);
        v("Layer", Layer);
    }
};

} // namespace durnhold
