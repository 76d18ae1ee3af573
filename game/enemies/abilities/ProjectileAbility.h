#pragma once
// A ranged attack at a waypoint: runs its description with the waypoint's position (z = 0) and the trigger.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Math.h"
#include "game/enemies/ai/IUnitAbility.h"
#include "game/units/points/WaypointData.h" // complete: the field list resolves references by type
#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"

namespace durnhold {


class ProjectileAbility final : public IUnitAbility {
public:
    DURN_DESCRIBABLE(ProjectileAbility)

    WaypointData* TargetPoint = nullptr;
    UnitAbilityDescriptionBase<engine::Vec3>* Description = nullptr;
    std::string AnimationTrigger = "Attack";

    engine::async::Task<void> Execute(AiContext& context) override;

    template <class V>
    void Describe(V& v)
    {
        v("TargetPoint", TargetPoint);
        v("Description", Description);
        v("AnimationTrigger", AnimationTrigger);
    }
};

} // namespace durnhold
