#pragma once
// What the gamepad navigation reads of a group or an element: its object, whether it can take the highlight
// or the focus now, and its world position (the direction choice compares positions).
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace durnhold {

class IGamepadNavigatable {
public:
    virtual ~IGamepadNavigatable() = default;
    virtual engine::SceneObject& GameObject() const = 0;
    virtual bool IsSelectable() const = 0;
    virtual engine::Vec2 Position() const = 0;
};

} // namespace durnhold
