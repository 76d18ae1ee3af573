#pragma once
// The vacuum's settings: its storage indicator, the relic whose tier powers it and the tags of the tier
// bonuses, the fall-off curve of its pull, and its base force, cone, reach and storage.
#include "engine/core/Math.h"
#include "engine/render/AnimationCurve.h"
#include "engine/templates/Template.h"
#include "game/core/data/Tag.h"
#include "game/hero/talents/AbilityDescription.h"
#include "game/spider/shop/ShopRelicElement.h"

namespace durnhold {

class ResourceHooverDescription : public AbilityDescription {
public:
    DURN_ASSET(ResourceHooverDescription)

    engine::templates::Template* PrefabUI = nullptr; // the storage indicator made for the hero
    ShopRelicElement* VacuumRelic = nullptr;
    TalentParameterTag* ForceTag = nullptr;
    TalentParameterTag* DistanceTag = nullptr;
    TalentParameterTag* AngleTag = nullptr;
    TalentParameterTag* StorageTag = nullptr;
    engine::AnimationCurve VacuumPowerCurve; // evaluated on the ratio of squared distances, 0..1
    float VacuumPower = 5.0f;                // impulse per physics step
    float Angle = 20.0f;                     // degrees, half the cone
    engine::Vec2 Distance{1.0f, 5.0f};       // x: inner radius, pulled from every side; y: outer radius
    int StorageSize = 10;

    template <class V>
    void Describe(V& v)
    {
        AbilityDescription::Describe(v);
        v("PrefabUI", PrefabUI);
        v("VacuumRelic", VacuumRelic);
        v("ForceTag", ForceTag);
        v("DistanceTag", DistanceTag);
        v("AngleTag", AngleTag);
        v("StorageTag", StorageTag);
        v("VacuumPowerCurve", VacuumPowerCurve);
        v("VacuumPower", VacuumPower);
        v("Angle", Angle);
        v("Distance", Distance);
        v("StorageSize", StorageSize);
    }

    // The relic's tier bonus for the tag: 0 without a relic or tier.
    float Bonus(const TalentParameterTag* tag) const { return VacuumRelic && tag ? VacuumRelic->GetValue(tag) : 0.0f; }
    int Tier() const { return VacuumRelic ? VacuumRelic->CurrentTier : 0; }
};

} // namespace durnhold
