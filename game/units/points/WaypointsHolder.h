#pragma once
// The waypoints under one object (the Spider carries one holder, so the points enemies walk to move with it).
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/units/points/PointsHolder.h"
#include "game/units/points/Waypoint.h"

namespace durnhold {

class WaypointsHolder final : public PointsHolder<Waypoint>, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(WaypointsHolder)

    template <class V>
    void Describe(V&)
    {
    }
};

} // namespace durnhold
