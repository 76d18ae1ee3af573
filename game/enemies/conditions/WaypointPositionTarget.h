#pragma once
// Holds while the unit stands strictly nearer than InaccuracyDistance to the step's point; the point-and-speed
// form tests the point and ignores the speed.
#include "engine/assets/FieldReader.h"
#include "engine/core/Math.h"
#include "game/enemies/descriptions/AbilityValue.h"
#include "game/enemies/descriptions/ITarget.h"

namespace durnhold {

class WaypointPositionTarget final : public ITarget<engine::Vec2>, public ITarget<PointAndSpeed> {
public:
    DURN_DESCRIBABLE(WaypointPositionTarget)

    float InaccuracyDistance = 0.1f; // world units

    bool CheckCompleted(IUnitEntity& entity, const engine::Vec2& point) override;
    bool CheckCompleted(IUnitEntity& entity, const PointAndSpeed& pointAndSpeed) override;

    template <class V>
    void Describe(V& v)
    {
        v("InaccuracyDistance", InaccuracyDistance);
    }
};

} // namespace durnhold
