#pragma once
// The fog of one cave branch: reveals the branch's blocks around a point.
#include "engine/core/Math.h"

namespace durnhold {

class ILevelFog {
public:
    virtual ~ILevelFog() = default;
    virtual void NotifyVisible(engine::Vec3 playerPosition) = 0;
};

} // namespace durnhold
