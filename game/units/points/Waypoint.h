#pragma once
// A scene point enemies walk to, naming its role by a WaypointData.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/data/Tag.h"
#include "game/units/points/WaypointData.h"

namespace durnhold {

class Waypoint : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Waypoint)

    PointTag* Tag = nullptr;
    durnhold::WaypointData* WaypointData = nullptr;

    durnhold::WaypointData* PointData() const { return WaypointData; }
    // The world x and y; zero once the waypoint or its object is being destroyed.
    engine::Vec2 Position() const;

    template <class V>
    void Describe(V& v)
    {
        v("Tag", Tag);
        v("WaypointData", WaypointData);
    }
};

} // namespace durnhold
