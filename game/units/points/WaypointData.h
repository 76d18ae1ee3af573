#pragma once
// The identity of one waypoint role, shared by every scene waypoint that names it. Mutex is the unit that has
// reserved the waypoint; it lives only at run time and is cleared whenever the asset's data is dropped, so no
// reservation survives into a new load.
#include "engine/core/Object.h"
#include "game/core/data/BalanceObject.h"
#include "game/core/data/Tag.h"

namespace durnhold {

class WaypointData : public BalanceObject {
public:
    DURN_ASSET(WaypointData)

    PointTag* Tag = nullptr;
    engine::Ref<engine::Object> Mutex; // the reserving unit, or none; not stored

    template <class V>
    void Describe(V& v)
    {
        v("Tag", Tag);
    }
};

} // namespace durnhold
