#pragma once
// The Spider machine as the wall knows it: the notice that the machine stands docked, what the wall needs
// of the Spider's settings to put the machine on the playfield (its template, how far below the current
// branch's entrance it appears), and the holders of the enemy spawn points and waypoints the machine
// carries. The Spider's run service, its settings asset and its scene component implement them.
#include "engine/core/Event.h"

namespace engine::templates {
class Template;
}

namespace durnhold {

class SpawnPointsHolder;
class WaypointsHolder;

class ISpiderEntity {
public:
    virtual ~ISpiderEntity() = default;
    // Raised when the dock animation has finished and the machine stands docked.
    virtual engine::Event<>& OnDockingCompleted() = 0;
};

// The Spider's settings as the wall reads them.
class ISpiderDescription {
public:
    virtual ~ISpiderDescription() = default;
    // The template of the machine, carrying an ISpider component; none when the designers left it out.
    virtual const engine::templates::Template* Prefab() const = 0;
    // Units below the current branch's entrance.
    virtual float SpawnRange() const = 0;
};

// The machine's scene component as the wall reads it: both lists travel with the machine.
class ISpider {
public:
    virtual ~ISpider() = default;
    // None when the machine's template has no such holder.
    virtual SpawnPointsHolder* SpawnHolder() const = 0;
    virtual durnhold::WaypointsHolder* WaypointsHolder() const = 0;
};

} // namespace durnhold
