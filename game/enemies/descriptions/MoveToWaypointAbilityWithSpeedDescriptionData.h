#pragma once
// A move by fixed steps: each unit of work puts the enemy exactly speed world units further along the way
// to the point (a step may pass it), firing the step's trigger each time when one is given.
#include <string_view>

#include "game/enemies/descriptions/AbilityValue.h"
#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"

namespace durnhold {

class MoveToWaypointAbilityWithSpeedDescriptionData final : public UnitAbilityDescriptionBase<PointAndSpeed> {
public:
    DURN_ASSET(MoveToWaypointAbilityWithSpeedDescriptionData)
    using UnitAbilityDescriptionBase<PointAndSpeed>::Execute;

    static constexpr float ArrivedDistance = 0.00001f; // world units

    bool Execute(IUnitEntity* owner, UnitDescription*, const PointAndSpeed& customObject, AiContext&,
                 std::string_view animationTrigger) override
    {
        const auto& [target, speed] = customObject;
        if (!animationTrigger.empty())
            owner->SetState(animationTrigger);
        const engine::Vec2 position = owner->Position();
        const engine::Vec2 toTarget = target - position;
        const float distance = toTarget.Length();
        const engine::Vec2 direction = distance <= ArrivedDistance ? engine::Vec2{} : toTarget * (1.0f / distance);
        owner->SetPosition(position + direction * speed);
        return true;
    }

    template <class V>
    void Describe(V& v)
    {
        UnitAbilityDescriptionBase<PointAndSpeed>::Describe(v);
    }
};

} // namespace durnhold
