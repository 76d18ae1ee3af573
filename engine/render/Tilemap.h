#pragma once
// A tile map: tiles by cell over the CellGrid of its parent (cells of 1 x 1 at the object when it has none),
// stored in chunks of 16 x 16 cells made as cells are first set. Each cell has a visibility flag of its own,
// which the tiles may read for their look. Changes mark their chunk; the map's renderer and collider rebuild
// only marked chunks, at the end of the frame. A range the game will fill while it plays (the wall around the
// hero) can have its chunks made up front, so that filling it allocates nothing.
#include <array>
#include <bitset>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CellGrid;
class TileBase;

class Tilemap : public Component, public assets::Describable {
public:
    DURN_DESCRIBABLE(Tilemap)

    static constexpr int ChunkSize = 16; // cells per side
    static constexpr int ChunkCells = ChunkSize * ChunkSize;

    struct Chunk {
        Vec2Int key;                                  // chunk coordinates: cell / 16, rounded down
        std::array<const TileBase*, ChunkCells> tiles{}; // [y * 16 + x]
        std::bitset<ChunkCells> visible;
        int count = 0;                                // cells with a tile
        std::uint32_t version = 0;                    // grows with every change of a tile
        std::uint32_t lookVersion = 0;                // grows with every change of a look (tiles, refreshes)
        bool reserved = false;                        // made up front: its readers size their buffers for it at once
    };

    // Cells.
    void SetTile(Vec3Int cell, const TileBase* tile); // none clears; a tile starts up its cell
    const TileBase* GetTile(Vec3Int cell) const;
    bool HasTile(Vec3Int cell) const { return GetTile(cell) != nullptr; }
    void ClearTile(Vec3Int cell) { SetTile(cell, nullptr); }
    // The cell is drawn again at the next rebuild (its tile's look changed).
    void RefreshTile(Vec3Int cell);
    void ClearAllTiles();
    // Makes the chunks holding the cells from `from` to `to` (both included) before any of their cells is set,
    // each marked reserved; the renderer and the collider make their parts of them at their next rebuild.
    void ReserveChunks(Vec3Int from, Vec3Int to);
    // The per-cell flag tiles read; false for a cell without a chunk. Setting it does not refresh.
    bool IsCellVisible(Vec3Int cell) const
    {
        const Chunk* chunk = FindChunk(cell);
        return chunk && chunk->visible.test(static_cast<size_t>(IndexInChunk(cell)));
    }
    void SetCellVisible(Vec3Int cell, bool visible)
    {
        if (Chunk* chunk = visible ? &EnsureChunk(cell) : FindChunk(cell))
            chunk->visible.set(static_cast<size_t>(IndexInChunk(cell)), visible);
    }
    int TileCount() const { return m_TileCount; }

    // Conversions through the grid (world) and in the map's own space (local).
    Vec3Int WorldToCell(Vec2 world) const;
    Vec2 CellToWorld(Vec3Int cell) const; // lower-left corner
    Vec2 GetCellCenterWorld(Vec3Int cell) const;
    Vec2 CellToLocal(Vec3Int cell) const;
    Vec2 GetCellCenterLocal(Vec3Int cell) const;
    Vec2 CellSize() const;

    // Chunks, for the renderer and the collider.
    static Vec2Int ChunkOf(Vec3Int cell) { return {FloorDiv(cell.x, ChunkSize), FloorDiv(cell.y, ChunkSize)}; }
    static int IndexInChunk(Vec3Int cell)
    {
        return (cell.y - FloorDiv(cell.y, ChunkSize) * ChunkSize) * ChunkSize + (cell.x - FloorDiv(cell.x, ChunkSize) * ChunkSize);
    }
    const std::unordered_map<Vec2Int, Chunk>& Chunks() const { return m_Chunks; }
    // Grows with every change anywhere on the map, so a reader can skip maps that did not change.
    std::uint64_t Version() const { return m_Version; }

    template <class V>
    void Describe(V& v)
    {
    }

private:
    static int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
    // Inline, so the tiles that read cell flags need nothing of the component's own code.
    Chunk* FindChunk(Vec3Int cell)
    {
        auto it = m_Chunks.find(ChunkOf(cell));
        return it == m_Chunks.end() ? nullptr : &it->second;
    }
    const Chunk* FindChunk(Vec3Int cell) const
    {
        auto it = m_Chunks.find(ChunkOf(cell));
        return it == m_Chunks.end() ? nullptr : &it->second;
    }
    Chunk& EnsureChunk(Vec3Int cell)
    {
        auto [it, added] = m_Chunks.try_emplace(ChunkOf(cell));
        if (added)
            it->second.key = ChunkOf(cell);
        return it->second;
    }
    const CellGrid* Grid() const;

    std::unordered_map<Vec2Int, Chunk> m_Chunks;
    int m_TileCount = 0;
    std::uint64_t m_Version = 0;
};

} // namespace engine
