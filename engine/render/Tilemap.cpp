/*
 * Stores tiles in chunks and converts between cells, map-local and world positions. Edits raise
 * counters on the touched chunk as well as on the map; TilemapRenderer compares the map's first,
 * then the chunks', to find what to rebuild. Conversions take their scale from the parent's
 * CellGrid.
 */
#include "engine/render/Tilemap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/CellGrid.h"
#include "engine/render/TileBase.h"

namespace engine {
void Tilemap::SetTile(Vec3Int cell, const TileBase* tile)
{
    // Only setting a tile makes a chunk; clearing a cell that has none ends at the next test.
    Chunk* chunk = tile ? &EnsureChunk(cell) : FindChunk(cell);
    if (!chunk)
        return;
    const int index = IndexInChunk(cell);
    const TileBase* old = chunk->tiles[static_cast<size_t>(index)];
    if (old == tile)
        return; // the same tile again keeps its cell as it is
    chunk->tiles[static_cast<size_t>(index)] = tile;
    // The flag is reset before StartUp runs at the end, so that hook can turn it on and also sees
    // the new counts.
    chunk->visible.reset(static_cast<size_t>(index));
    if (!old && tile) {
        ++chunk->count;
        ++m_TileCount;
    } else if (old && !tile) {
        --chunk->count;
        --m_TileCount;
    }
    ++chunk->version;
    ++chunk->lookVersion;
    ++m_Version;
    // The chunk stays when it empties: its renderer and collider still have to learn that it did.
    if (tile)
        tile->StartUp(cell, *this);
}

const TileBase* Tilemap::GetTile(Vec3Int cell) const
{
    const Chunk* chunk = FindChunk(cell);
    return chunk ? chunk->tiles[static_cast<size_t>(IndexInChunk(cell))] : nullptr;
}

void Tilemap::RefreshTile(Vec3Int cell)
{
    if (Chunk* chunk = FindChunk(cell)) {
        ++chunk->lookVersion;
        ++m_Version;
    }
}

void Tilemap::ClearAllTiles()
{
    for (auto& [key, chunk] : m_Chunks) {
        // Empty chunks keep their versions, so they are not rebuilt for nothing.
        if (chunk.count == 0)
            continue;
        chunk.tiles.fill(nullptr);
        chunk.visible.reset();
        chunk.count = 0;
        ++chunk.version;
        ++chunk.lookVersion;
    }
    m_TileCount = 0;
    ++m_Version;
}

void Tilemap::ReserveChunks(Vec3Int from, Vec3Int to)
{
    // The corners may come in either order. Cells from x = -1 to x = 16 touch chunks -1, 0 and 1.
    const Vec2Int lo = ChunkOf({std::min(from.x, to.x), std::min(from.y, to.y), 0});
    const Vec2Int hi = ChunkOf({std::max(from.x, to.x), std::max(from.y, to.y), 0});
    m_Chunks.reserve(m_Chunks.size() + static_cast<size_t>(hi.x - lo.x + 1) * static_cast<size_t>(hi.y - lo.y + 1));
    for (int y = lo.y; y <= hi.y; ++y)
        for (int x = lo.x; x <= hi.x; ++x)
            EnsureChunk({x * ChunkSize, y * ChunkSize, 0}).reserved = true;
    // No tile changed, but without this a reader that compares versions would pass over the new
    // chunks.
    ++m_Version;
}

const CellGrid* Tilemap::Grid() const
{
    const SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<CellGrid>() : nullptr;
}

Vec2 Tilemap::CellSize() const
{
    const CellGrid* grid = Grid();
    if (!grid)
        return {1.0f, 1.0f};
    // A side of 0 or less counts as 1, which keeps WorldToCell from dividing by zero.
    return {grid->CellSize.x > 0.0f ? grid->CellSize.x : 1.0f, grid->CellSize.y > 0.0f ? grid->CellSize.y : 1.0f};
}

Vec2 Tilemap::CellToLocal(Vec3Int cell) const
{
    const Vec2 size = CellSize();
    return {static_cast<float>(cell.x) * size.x, static_cast<float>(cell.y) * size.y};
}

Vec2 Tilemap::GetCellCenterLocal(Vec3Int cell) const { return CellToLocal(cell) + CellSize() * 0.5f; }

Vec3Int Tilemap::WorldToCell(Vec2 world) const
{
    const Vec2 local = Owner().InverseTransformPoint(world);
    const Vec2 size = CellSize();
    // Floor, because a plain cast rounds towards zero: with cells of 1, local x = -0.5 belongs to
    // cell -1, not 0.
    return {static_cast<int>(std::floor(local.x / size.x)), static_cast<int>(std::floor(local.y / size.y)), 0};
}

Vec2 Tilemap::CellToWorld(Vec3Int cell) const { return Owner().TransformPoint(CellToLocal(cell)); }
Vec2 Tilemap::GetCellCenterWorld(Vec3Int cell) const { return Owner().TransformPoint(GetCellCenterLocal(cell)); }

} // namespace engine
