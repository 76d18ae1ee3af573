#pragma once
// An enemy landing on a waypoint along one axis (the other coordinate stays its own), by fixed steps of Speed.
// A kamikaze landing races the move against a contact watcher: the first contact with a collider on Layer
// that carries a contact receiver hits it with Damage, shows ExplosionAnimationTrigger and, 300 ms of real
// time later (nothing stops that wait), kills the enemy so that its removal destroys it without its death
// steps. The step ends when the move or the watcher has ended, and the other is stopped then.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/core/data/Tag.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/enemies/abilities/Axis.h"
#include "game/enemies/ai/IUnitAbility.h"
#include "game/units/points/WaypointData.h" // complete: the field list resolves references by type
#include "game/enemies/descriptions/AbilityValue.h"
#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"

namespace durnhold {


class LandingUnitAbility final : public IUnitAbility, public IHealthTransmitter {
public:
    DURN_DESCRIBABLE(LandingUnitAbility)

    static constexpr double ExplosionDelay = 0.3; // s of real time from the hit to the death

    WaypointData* Waypoint = nullptr;
    float Speed = 0.0f; // world units per unit of work
    Axis LandingAxis = Axis::X;
    UnitAbilityDescriptionBase<PointAndSpeed>* Description = nullptr;
    std::string AnimationState = "Landing";
    bool IsKamikaze = false;
    float Damage = 0.0f;
    engine::LayerMask Layer = 0;
    std::string ExplosionAnimationTrigger = "Kamikaze";
    TeamTag* m_Team = nullptr;

    engine::async::Task<void> Execute(AiContext& context) override;

    std::string_view Name() const override { return "LandingUnitAbility"; }
    TeamTag* Team() const override { return m_Team; }

    template <class V>
    void Describe(V& v)
    {
        v("Waypoint", Waypoint);
        v("Speed", Speed);
        v("LandingAxis", LandingAxis);
        v("Description", Description);
        v("AnimationState", AnimationState);
        v("IsKamikaze", IsKamikaze);
        v("Damage", Damage);
        v("Layer", Layer);
        v("ExplosionAnimationTrigger", ExplosionAnimationTrigger);
        v("Team", m_Team);
    }

private:
    static engine::async::Task<void> Kamikaze(IUnitEntity& unit, LandingUnitAbility& self, AiContext& context, engine::Vec2 target);
    static engine::async::Task<void> Watch(IUnitEntity& unit, LandingUnitAbility& self, AiContext& copy, AiContext& context);
};

} // namespace durnhold
