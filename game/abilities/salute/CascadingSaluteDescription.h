#pragma once
// The cascading salute a relic unlocks: when a hit takes the Spider's hull from above HealthThreshold of its
// maximum to below it, the designer's attack tree fires once; then Cooldown has to pass.
#include <memory>

#include "game/core/audio/AudioClipContext.h"
#include "game/hero/talents/RelicAbilityDescription.h"
#include "game/core/data/Tag.h"
#include "game/spider/attacks/ITurretInputAction.h"

namespace durnhold {

class CascadingSaluteDescription : public RelicAbilityDescription {
public:
    DURN_ASSET(CascadingSaluteDescription)

    TalentParameterTag* FragmentationParam = nullptr; // read by the salvo's nodes; starts at 1
    float Cooldown = 90.0f;                           // s between two salvos
    float HealthThreshold = 0.25f;                    // share of the hull's maximum whose downward crossing fires
    std::unique_ptr<ITurretInputAction> AttackAction; // root of the salvo's attack tree
    AudioClipContext FlyBomb;                         // played as the salvo starts

    template <class V>
    void Describe(V& v)
    {
        RelicAbilityDescription::Describe(v);
        v("FragmentationParam", FragmentationParam);
        v("Cooldown", Cooldown);
        v("HealthThreshold", HealthThreshold);
        v("AttackAction", AttackAction);
        v("FlyBomb", FlyBomb);
    }
};

} // namespace durnhold
