#pragma once
// The seismic generator a relic unlocks: one waits in its hatch on the Spider; set down outside the machine
// and left free it sends a wave every WaveCooldown seconds of its life, which breaks the blocks within Range
// cells once the wave's effect has run; it lives Lifetime seconds of unheld time once out of the hatch.
#include "engine/templates/Template.h"
#include "game/core/data/Tag.h"
#include "game/hero/talents/RelicAbilityDescription.h"

namespace durnhold {

class SeismicGeneratorDescription : public RelicAbilityDescription {
public:
    DURN_ASSET(SeismicGeneratorDescription)

    TalentParameterTag* CooldownParam = nullptr;     // compounded onto Cooldown
    TalentParameterTag* DamageParam = nullptr;       // compounded onto Damage
    TalentParameterTag* RangeParam = nullptr;        // compounded onto Range
    TalentParameterTag* TimeParam = nullptr;         // compounded onto Lifetime
    TalentParameterTag* WaveCooldownParam = nullptr; // compounded onto WaveCooldown
    const engine::templates::Template* SeismicGeneratorSpawner = nullptr; // the hatch; its animator has the bool "Open"
    const engine::templates::Template* SeismicGeneratorPrefab = nullptr;  // a SeismicGenerator
    float Cooldown = 10.0f;                          // s from taking one out to the next one appearing
    const engine::templates::Template* Wave = nullptr; // a particle system; its start lifetime is the wave's duration
    float Lifetime = 60.0f;                          // s of unheld life once out of the hatch
    float Range = 7.0f;                              // cells; its whole part is used
    float WaveCooldown = 7.0f;                       // s of life between two waves
    float Damage = 0.3f;                             // per block; its whole part is used

    template <class V>
    void Describe(V& v)
    {
        RelicAbilityDescription::Describe(v);
        v("CooldownParam", CooldownParam);
        v("DamageParam", DamageParam);
        v("RangeParam", RangeParam);
        v("TimeParam", TimeParam);
        v("WaveCooldownParam", WaveCooldownParam);
        v("SeismicGeneratorSpawner", SeismicGeneratorSpawner);
        v("SeismicGeneratorPrefab", SeismicGeneratorPrefab);
        v("Cooldown", Cooldown);
        v("Wave", Wave);
        v("Lifetime", Lifetime);
        v("Range", Range);
        v("WaveCooldown", WaveCooldown);
        v("Damage", Damage);
    }
};

} // namespace durnhold
