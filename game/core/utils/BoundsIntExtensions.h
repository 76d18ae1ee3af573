#pragma once
// Cell arithmetic on integer boxes, used by the vein clusters and by destruction by radius. A box's cells
// run from the smaller to the larger of position and position + size, both ends included, with z 0.
#include <vector>

#include "engine/core/Math.h"

namespace durnhold {

class BoundsIntExtensions {
public:
    // x ascending in the outer order, y ascending in the inner one.
    static std::vector<engine::Vec3Int> GetAllPositions(const engine::BoundsInt& box);
    // Appends to out (kept by the caller, so a hot loop reuses its storage).
    static void GetAllPositions(const engine::BoundsInt& box, std::vector<engine::Vec3Int>& out);
    static long long CellCount(const engine::BoundsInt& box);
    // The two boxes share at least one cell.
    static bool Intersects(const engine::BoundsInt& a, const engine::BoundsInt& b);
    // Grows the box toward the sign of each component: a positive one raises the maximum, a negative one
    // lowers the minimum; distance.z is ignored and the result has z position and size 0.
    static engine::BoundsInt Expand(const engine::BoundsInt& box, engine::Vec3Int distance);
    // |x| + |y|; z ignored.
    static int GetAbsoluteDistance(engine::Vec3Int v);
};

} // namespace durnhold
