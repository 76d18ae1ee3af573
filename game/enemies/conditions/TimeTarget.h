#pragma once
// Holds once a unit's interval of the given seconds of game time is over: a unit's first test starts its
// interval, the test that finds it over answers true once and clears it, and the next test starts a new one.
// Game time stands still while the game is paused, so no interval ends then.
#include "engine/assets/FieldReader.h"
#include "game/enemies/ai/UnitTimeTable.h"
#include "game/enemies/descriptions/ITarget.h"

namespace durnhold {

class TimeTarget final : public ITarget<float> {
public:
    DURN_DESCRIBABLE(TimeTarget)

    UnitTimeTable SwitchWatches; // s of game time at which each unit's current interval started

    bool CheckCompleted(IUnitEntity& entity, const float& seconds) override;

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
