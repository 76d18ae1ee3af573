#pragma once
// Lattice points strictly inside a circle: the spacing of vein seeds and the reach of area damage.
#include <vector>

#include "engine/core/Math.h"

namespace durnhold {

class Vector3Extensions {
public:
    // Cells (x, y, 0) with (x - cx)^2 + (y - cy)^2 < radius^2, x ascending, then y ascending.
    // Radius 1 gives the centre alone; radius 0 or less gives nothing.
    static std::vector<engine::Vec3Int> GetCirclePoints(engine::Vec3Int centre, int radius);
    // Points of the lattice from centre - radius in steps of `step` on each axis that lie strictly inside
    // the circle. Throws std::invalid_argument when step is not positive or too small to advance the walk.
    static std::vector<engine::Vec2> GetCirclePoints(engine::Vec2 centre, float radius, float step);
    // The same points in the same order, written into out (cleared first): a reused buffer allocates
    // nothing once it has held a disc of that size.
    static void GetCirclePoints(engine::Vec2 centre, float radius, float step, std::vector<engine::Vec2>& out);
};

} // namespace durnhold
