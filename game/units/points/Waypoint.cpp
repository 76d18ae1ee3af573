/*
 * Reads a waypoint's place from its object, checking first that both still exist.
 */
#include "game/units/points/Waypoint.h"

#include "engine/core/SceneObject.h"

namespace durnhold {

engine::Vec2 Waypoint::Position() const
{
    if (IsDestroyed() || Owner().IsDestroyed())
        return {};
    return Owner().Position();
}

} // namespace durnhold
