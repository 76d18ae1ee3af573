#pragma once
// An occupied cell of a cave branch as its fog sees it: a block (opaque) or a void (open space the fog's fill
// passes through). Revealing is repeatable.
#include "engine/core/Math.h"

namespace durnhold {

class IDungeonTileEntity {
public:
    virtual ~IDungeonTileEntity() = default;
    virtual bool IsVisible() const = 0;
    virtual bool IsTransparent() const = 0;
    virtual engine::Vec3Int BlockPosition() const = 0;
    virtual void ShowBlockResource() = 0;
};

} // namespace durnhold
