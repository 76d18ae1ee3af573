#pragma once
// The machine's scene component as the wall sees it: the holders of the enemy spawn points and waypoints it
// carries, so both lists travel with it. The Spider's component implements it.
namespace durnhold {

class SpawnPointsHolder;
class WaypointsHolder;

class ISpider {
public:
    virtual ~ISpider() = default;
    // None when the machine's template has no such holder.
    virtual SpawnPointsHolder* SpawnHolder() const = 0;
    virtual durnhold::WaypointsHolder* WaypointsHolder() const = 0;
};

} // namespace durnhold
