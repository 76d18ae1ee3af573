/*
 * Resolves the configured child names into lists of waypoint objects on first use and hands them
 * out by index. The lists are built once and then kept, so spans returned earlier stay valid while
 * this component lives.
 */
#include "game/abilities/drones/DronesWaypoints.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "game/core/log/Log.h"

namespace durnhold {

void DronesWaypoints::Collect()
{
    if (m_Collected)
        return;
    m_Collected = true;
    m_WaypointList.clear();
    for (const std::string& path : WaypointListPaths) {
        DroneWaypointList list;
        if (engine::SceneObject* holder = path.empty() ? nullptr : Owner().FindChild(path)) {
            for (engine::SceneObject* point : holder->Children())
                list.Point.emplace_back(point);
        } else {
            Log::w(fmt::format("DronesWaypoints: no child \"{}\" on {}; that path is empty", path, Owner().Name()));
        }
        // A missing child still adds an empty list, so that each path keeps the index of its name
        // in WaypointListPaths.
        m_WaypointList.push_back(std::move(list));
    }
}

std::size_t DronesWaypoints::PathCount()
{
    Collect();
    return m_WaypointList.size();
}

std::span<const engine::Ref<engine::SceneObject>> DronesWaypoints::GetWaypointsList(int index)
{
    Collect();
    // The sign is tested before the cast, because a negative index would become a huge unsigned
    // one.
    if (index >= 0 && static_cast<std::size_t>(index) < m_WaypointList.size())
        return m_WaypointList[static_cast<std::size_t>(index)].Point;
    Log::e(fmt::format("DronesWaypoints has no path with index {}", index));
    if (m_WaypointList.empty())
        return {};
    return m_WaypointList.front().Point;
}

engine::SceneObject* DronesWaypoints::DronesParent() const
{
    if (DronesParentPath.empty())
        return &Owner();
    return Owner().FindChild(DronesParentPath);
}

} // namespace durnhold
