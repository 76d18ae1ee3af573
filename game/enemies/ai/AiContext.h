#pragma once
// What one run of a behaviour script reaches: the enemy's unit and kind, the roster, the run's token and the
// two flags steps read and write. The runner makes one for the life run and a fresh one for the death run.
#include "engine/core/Math.h"
#include "game/enemies/ai/CancellationToken.h"

namespace durnhold {

class FoeEntity;
class IUnitEntity;
class UnitDescription;
class WaypointData;

class AiContext {
public:
    IUnitEntity* Unit = nullptr;
    UnitDescription* Description = nullptr; // always the enemy's EnemyDescription
    durnhold::FoeEntity* FoeEntity = nullptr;
    CancellationToken Token;                // stopped when the run is stopped
    bool CanStartDeathBehaviour = true;     // a step may clear it: removal then destroys the enemy at once
    bool IsPause = false;                   // the stun: the step loop and conditioned work wait frame by frame

    // The position of the roster's first waypoint that carries the data: zero when that waypoint is gone,
    // and zero with the line "Can't get waypoint position for <data>" when none carries it.
    engine::Vec2 GetWaypointPosition(const WaypointData* waypoint) const;
};

} // namespace durnhold
