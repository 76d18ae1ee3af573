#pragma once
// The drones' patrol paths on the Spider's body: each path is a child object whose children are its points,
// and the drones are made under DronesParent. The points' local positions are targets in the drones' frame,
// so a path object sits at the origin of DronesParent.
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

namespace durnhold {

class DronesWaypoints final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(DronesWaypoints)

    struct DroneWaypointList {
        std::vector<engine::Ref<engine::SceneObject>> Point;
    };

    std::vector<std::string> WaypointListPaths; // one child path per drone's path
    std::string DronesParentPath;               // empty: this object

    template <class V>
    void Describe(V& v)
    {
        v("WaypointList", WaypointListPaths);
        v("DronesParent", DronesParentPath);
    }

    // The points of path index; without such a path, one error line and path 0 (empty when there is none).
    std::span<const engine::Ref<engine::SceneObject>> GetWaypointsList(int index);
    std::size_t PathCount();
    engine::SceneObject* DronesParent() const;

private:
    void Collect();

    std::vector<DroneWaypointList> m_WaypointList;
    bool m_Collected = false;
};

} // namespace durnhold
