#include "game/enemies/ai/AiContext.h"

#include <string>

#include "game/core/log/Log.h"
#include "game/enemies/FoeEntity.h"
#include "game/units/points/Waypoint.h"
#include "game/units/points/WaypointData.h"

namespace durnhold {

engine::Vec2 AiContext::GetWaypointPosition(const WaypointData* waypoint) const
{
    if (FoeEntity)
        for (const engine::Ref<Waypoint>& point : FoeEntity->Waypoints()) {
            // A destroyed waypoint can no longer tell its data; it reads as none and is passed over.
            const Waypoint* live = point.Get();
            if (live && live->PointData() == waypoint)
                return live->Position();
        }
    Log::e("Can't get waypoint position for " + (waypoint ? waypoint->AssetName() : std::string("None")));
    return {};
}

} // namespace durnhold
