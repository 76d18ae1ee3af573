/*
 * Treats a box as a closed range of cells on x and y, taken from its smaller and larger corners.
 * Listing, counting, overlap and growth all share that rule, so a box of size 0 still holds one
 * cell. A change to the rule in one method must be made in the others too.
 */
#include "game/core/utils/BoundsIntExtensions.h"

#include <cstdlib>

namespace durnhold {

std::vector<engine::Vec3Int> BoundsIntExtensions::GetAllPositions(const engine::BoundsInt& box)
{
    std::vector<engine::Vec3Int> out;
    GetAllPositions(box, out);
    return out;
}

void BoundsIntExtensions::GetAllPositions(const engine::BoundsInt& box, std::vector<engine::Vec3Int>& out)
{
    const engine::Vec3Int lo = box.Min();
    const engine::Vec3Int hi = box.Max();
    // Room for the cells is reserved on top of what the list already holds, as earlier entries are
    // kept.
    out.reserve(out.size() + static_cast<size_t>(CellCount(box)));
    for (int x = lo.x; x <= hi.x; ++x)
        for (int y = lo.y; y <= hi.y; ++y)
            out.emplace_back(x, y, 0);
}

long long BoundsIntExtensions::CellCount(const engine::BoundsInt& box)
{
    const engine::Vec3Int lo = box.Min();
    const engine::Vec3Int hi = box.Max();
    // Widened before subtracting so large boxes do not overflow int. Corners (0, 0) and (2, 1)
    // give 3 * 2 = 6 cells.
    return (static_cast<long long>(hi.x) - lo.x + 1) * (static_cast<long long>(hi.y) - lo.y + 1);
}

bool BoundsIntExtensions::Intersects(const engine::BoundsInt& a, const engine::BoundsInt& b)
{
    // Sharing a cell is overlapping closed ranges on both axes; no need to compare the cells one by one.
    const engine::Vec3Int aLo = a.Min(), aHi = a.Max(), bLo = b.Min(), bHi = b.Max();
    return aLo.x <= bHi.x && bLo.x <= aHi.x && aLo.y <= bHi.y && bLo.y <= aHi.y;
}

engine::BoundsInt BoundsIntExtensions::Expand(const engine::BoundsInt& box, engine::Vec3Int distance)
{
    const engine::Vec3Int lo = box.Min();
    const engine::Vec3Int hi = box.Max();
    // With x from 2 to 4, a distance of -3 gives -1 to 4 and a distance of 3 gives 2 to 7.
    const engine::Vec3Int newLo(lo.x + (distance.x < 0 ? distance.x : 0), lo.y + (distance.y < 0 ? distance.y : 0), 0);
    const engine::Vec3Int newHi(hi.x + (distance.x > 0 ? distance.x : 0), hi.y + (distance.y > 0 ? distance.y : 0), 0);
    // The size is the difference of the corners, without the + 1 used for counting, since both
    // ends belong to the box.
    return engine::BoundsInt(newLo, engine::Vec3Int(newHi.x - newLo.x, newHi.y - newLo.y, 0));
}

int BoundsIntExtensions::GetAbsoluteDistance(engine::Vec3Int v) { return std::abs(v.x) + std::abs(v.y); }

} // namespace durnhold
