#pragma once
// A walk to one waypoint: runs its description with the waypoint's position and the trigger.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/enemies/ai/IUnitAbility.h"
#include "game/units/points/WaypointData.h" // complete: the field list resolves references by type
#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"

namespace durnhold {


class MoveUnitToWaypointAbility final : public IUnitAbility {
public:
    DURN_DESCRIBABLE(MoveUnitToWaypointAbility)

    WaypointData* Waypoint = nullptr;
    UnitAbilityDescriptionBase<engine::Vec2>* _MovingAbilityDescriptionDescription = nullptr;
    std::string AnimationTrigger = "Walk";

    engine::async::Task<void> Execute(AiContext& context) override;

    template <class V>
    void Describe(V& v)
    {
        v("Waypoint", Waypoint);
        v("_MovingAbilityDescriptionDescription", _MovingAbilityDescriptionDescription);
        v("AnimationTrigger", AnimationTrigger);
    }
};

} // namespace durnhold
