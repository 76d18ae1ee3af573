#pragma once
// Where a tower finds what to shoot: the next target seen from the tower, and whether a held target is still
// one of the live enemies or pain points. A tower holds its target only while the second answers true, so a
// target that leaves without dying is dropped, never read after it has gone.
#include "engine/core/Math.h"

namespace durnhold {

class ITransform;

class ITurretReplicatorTargets {
public:
    virtual ~ITurretReplicatorTargets() = default;
    // None when there is nothing to shoot.
    virtual ITransform* NextTarget(engine::Vec2 position) = 0;
    virtual bool IsPresent(const ITransform* target) const = 0;
};

} // namespace durnhold
