#pragma once
// A walk toward a point: each unit of work steers the enemy along the way to the point at its own speed;
// how long it walks is the description's executor and targets.
#include <string_view>

#include "engine/core/Math.h"
#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"

namespace durnhold {

class MoveToWaypointAbilityDescriptionData final : public UnitAbilityDescriptionBase<engine::Vec2> {
public:
    DURN_ASSET(MoveToWaypointAbilityDescriptionData)
    using UnitAbilityDescriptionBase<engine::Vec2>::Execute;

    bool Execute(IUnitEntity* owner, UnitDescription*, const engine::Vec2& customObject, AiContext&, std::string_view) override
    {
        owner->Move(customObject - owner->Position());
        return true;
    }

    template <class V>
    void Describe(V& v)
    {
        UnitAbilityDescriptionBase<engine::Vec2>::Describe(v);
    }
};

} // namespace durnhold
