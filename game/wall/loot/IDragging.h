#pragma once
// Something the hero can drag on a rope (a spring joint to a body): its position, weight and scene object,
// and the rope's break notice.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
class SceneObject;
} // namespace engine

namespace durnhold {

class IDragging {
public:
    virtual ~IDragging() = default;
    virtual engine::Event<>& OnRoppingBreak() = 0;
    virtual engine::Vec2 Position() const = 0;
    virtual engine::SceneObject* SceneObject() const = 0;
    virtual int Weight() const = 0;
    // Ropes it to the body; true when it took the rope.
    virtual bool OnPick(engine::Rigidbody& body) = 0;
    virtual void OnDrop() = 0;
};

} // namespace durnhold
