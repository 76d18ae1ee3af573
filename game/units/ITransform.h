#pragma once
// Something that can be targeted by where it stands: a unit, a pain point of the boss.
#include "engine/core/Math.h"

namespace durnhold {

class ITransform {
public:
    virtual ~ITransform() = default;
    virtual engine::Vec2 Position() const = 0;
};

} // namespace durnhold
