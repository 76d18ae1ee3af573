/*
 * Finds cells by dividing local points by the cell size; the world versions pass through the
 * owner's transform first or last.
 */
#include "engine/render/CellGrid.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {
// A size of 0, below 0 or NaN counts as 1 on that axis, which keeps the division in LocalToCell
// defined.
Vec2 Safe(Vec2 size) { return {size.x > 0.0f ? size.x : 1.0f, size.y > 0.0f ? size.y : 1.0f}; }
} // namespace

Vec3Int CellGrid::LocalToCell(Vec2 local) const
{
    const Vec2 size = Safe(CellSize);
    // A plain cast would cut toward zero and merge the cells on both sides of the origin.
    return {static_cast<int>(std::floor(local.x / size.x)), static_cast<int>(std::floor(local.y / size.y)), 0};
}

Vec2 CellGrid::CellToLocal(Vec3Int cell) const
{
    const Vec2 size = Safe(CellSize);
    return {static_cast<float>(cell.x) * size.x, static_cast<float>(cell.y) * size.y};
}

Vec2 CellGrid::GetCellCenterLocal(Vec3Int cell) const { return CellToLocal(cell) + Safe(CellSize) * 0.5f; }

Vec3Int CellGrid::WorldToCell(Vec2 world) const { return LocalToCell(Owner().InverseTransformPoint(world)); }
Vec2 CellGrid::CellToWorld(Vec3Int cell) const { return Owner().TransformPoint(CellToLocal(cell)); }
Vec2 CellGrid::GetCellCenterWorld(Vec3Int cell) const { return Owner().TransformPoint(GetCellCenterLocal(cell)); }

} // namespace engine
