#pragma once
// The dock station a relic unlocks: one waits in its hatch on the Spider at a time; set down outside the
// machine it switches on, and while the hero stands within Range it links to the hero, who moves faster and
// drills harder. It lives Lifetime seconds once out of the hatch (time held by the vacuum does not count).
#include "engine/templates/Template.h"
#include "game/core/data/Tag.h"
#include "game/hero/talents/RelicAbilityDescription.h"

namespace durnhold {

class DocStationDescription : public RelicAbilityDescription {
public:
    DURN_ASSET(DocStationDescription)

    TalentParameterTag* CooldownParam = nullptr; // compounded onto Cooldown
    TalentParameterTag* DamageParam = nullptr;   // summed onto DamageEfficiency
    TalentParameterTag* SpeedParam = nullptr;    // compounded onto SpeedEfficiency
    TalentParameterTag* SizeParam = nullptr;     // compounded onto Range
    TalentParameterTag* TimeParam = nullptr;     // compounded onto Lifetime
    const engine::templates::Template* DocStationSpawner = nullptr; // the hatch; its animator has the bool "Open"
    const engine::templates::Template* DocStationPrefab = nullptr;  // a DocStation
    float Cooldown = 10.0f;         // s from a station leaving the hatch to the next one
    float Lifetime = 60.0f;         // s a station lives once out of the hatch
    float Range = 7.0f;             // world units within which it serves the hero
    float SpeedEfficiency = 0.3f;   // added to the hero's moving-speed modifier
    float DamageEfficiency = 0.3f;  // drill damage multiples; only its whole part counts

    template <class V>
    void Describe(V& v)
    {
        RelicAbilityDescription::Describe(v);
        v("CooldownParam", CooldownParam);
        v("DamageParam", DamageParam);
        v("SpeedParam", SpeedParam);
        v("SizeParam", SizeParam);
        v("TimeParam", TimeParam);
        v("DocStationSpawner", DocStationSpawner);
        v("DocStationPrefab", DocStationPrefab);
        v("Cooldown", Cooldown);
        v("Lifetime", Lifetime);
        v("Range", Range);
        v("SpeedEfficiency", SpeedEfficiency);
        v("DamageEfficiency", DamageEfficiency);
    }
};

} // namespace durnhold
