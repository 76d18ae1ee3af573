#pragma once
// The hero dash a relic unlocks: the relic input gives the hero SpeedModifier more moving speed for Time
// seconds, then Cooldown (counted from the dash's start) has to pass. Talents compound onto all three.
#include "engine/templates/Template.h"
#include "game/hero/talents/RelicAbilityDescription.h"

namespace durnhold {

class TalentParameterTag;

class HeroDashDescription : public RelicAbilityDescription {
public:
    DURN_ASSET(HeroDashDescription)

    TalentParameterTag* SpeedParam = nullptr;    // compounded onto SpeedModifier
    TalentParameterTag* CooldownParam = nullptr; // compounded onto Cooldown
    TalentParameterTag* TimeParam = nullptr;     // compounded onto Time
    float Cooldown = 10.0f;                      // s from the start of one dash to the earliest next one
    float Time = 5.0f;                           // s a dash lasts
    float SpeedModifier = 2.0f;                  // added to the hero's moving-speed modifier (2: three times the speed)
    const engine::templates::Template* PrefabUI = nullptr; // the progress bar the hero carries (HeroDashUI)

    template <class V>
    void Describe(V& v)
    {
        RelicAbilityDescription::Describe(v);
        v("SpeedParam", SpeedParam);
        v("CooldownParam", CooldownParam);
        v("TimeParam", TimeParam);
        v("Cooldown", Cooldown);
        v("Time", Time);
        v("SpeedModifier", SpeedModifier);
        v("PrefabUI", PrefabUI);
    }
};

} // namespace durnhold
