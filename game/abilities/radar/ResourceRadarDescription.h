#pragma once
// The resource radar a relic unlocks: every Cooldown seconds, while the hero is in the wall, it marks the
// unbroken resource blocks of the current cave branch within Range of the hero, and the block hiding the
// branch's relic; each marker (Wave) lasts Lifetime. Talents compound onto all three; SpaceLuckParam talents
// are handed to the drill as space luck.
#include "engine/templates/Template.h"
#include "game/hero/talents/RelicAbilityDescription.h"

namespace durnhold {

class TalentParameterTag;

class ResourceRadarDescription : public RelicAbilityDescription {
public:
    DURN_ASSET(ResourceRadarDescription)

    TalentParameterTag* CooldownParam = nullptr;  // compounded onto Cooldown
    TalentParameterTag* RangeParam = nullptr;     // compounded onto Range
    TalentParameterTag* TimeParam = nullptr;      // compounded onto Lifetime
    TalentParameterTag* SpaceLuckParam = nullptr; // summed and handed to the drill, once per talent
    const engine::templates::Template* Wave = nullptr; // one marker (ResourceRadarWave)
    float Cooldown = 10.0f; // s between two scans
    float Range = 5.0f;     // world units around the hero
    float Lifetime = 1.0f;  // s a marker stays

    template <class V>
    void Describe(V& v)
    {
        RelicAbilityDescription::Describe(v);
        v("CooldownParam", CooldownParam);
        v("RangeParam", RangeParam);
        v("TimeParam", TimeParam);
        v("SpaceLuckParam", SpaceLuckParam);
        v("Wave", Wave);
        v("Cooldown", Cooldown);
        v("Range", Range);
        v("Lifetime", Lifetime);
    }
};

} // namespace durnhold
