#pragma once
// A walk to one of several waypoints, reserving it against the other enemies: a unit takes a free point other
// than its last one when there is a choice, any free point otherwise, and any point at all (without
// reserving) when none is free. A reservation is released TimeToMutexClear s of real time after the walk
// ended, or at once when the behaviour was stopped. An empty list, or an entry that names no waypoint, fails
// the step.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/enemies/ai/IUnitAbility.h"
#include "game/units/points/WaypointData.h" // complete: the field list resolves references by type
#include "game/enemies/ai/UnitKeyedTable.h"
#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"

namespace durnhold {


class MovingToWaypointAbility final : public IUnitAbility {
public:
    DURN_DESCRIBABLE(MovingToWaypointAbility)

    std::vector<WaypointData*> Waypoint;
    UnitAbilityDescriptionBase<engine::Vec2>* Description = nullptr;
    bool IsTakePosition = true;
    float TimeToMutexClear = 1.0f; // s of real time
    std::string AnimationTrigger = "Walk";
    UnitTable<WaypointData*> LastPoints; // the last point of each unit; none before its first choice

    engine::async::Task<void> Execute(AiContext& context) override;

    template <class V>
    void Describe(V& v)
    {
        v("Waypoint", Waypoint);
        v("Description", Description);
        v("IsTakePosition", IsTakePosition);
        v("TimeToMutexClear", TimeToMutexClear);
        v("AnimationTrigger", AnimationTrigger);
    }

private:
    WaypointData* Choose(IUnitEntity& unit, bool& reserve);
    static engine::async::Task<void> Run(IUnitEntity& unit, MovingToWaypointAbility& self, AiContext& context, WaypointData& point);
    static engine::async::Task<void> ReleaseLater(IUnitEntity& unit, WaypointData& point, float seconds);
};

} // namespace durnhold
