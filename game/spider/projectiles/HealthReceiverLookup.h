#pragma once
// Whose health a damage carrier hits when it touches an object: the unit behind the object's unit-view
// collider when it has one with a unit; otherwise what the object's contact receiver answers for the
// carrier's position; otherwise none.
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace durnhold {

class IHealthReceiver;

class HealthReceiverLookup {
public:
    static IHealthReceiver* Find(const engine::SceneObject& object, engine::Vec2 carrierPosition);
    // A receiver whose health is there and alive.
    static bool IsAlive(IHealthReceiver* receiver);
};

} // namespace durnhold
