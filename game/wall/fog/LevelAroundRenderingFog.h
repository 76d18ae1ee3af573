#pragma once
// The fog of a cave branch: from the cell of a point it fills through open space (cells without a tile, and
// cells of transparent tile entities) within a squared distance of 324 cells, never more than two columns
// left of the branch's wall column, and reveals every tile entity it enters and every closed neighbour of an
// entered cell that holds one. A closed neighbour whose sibling rule tile is already visible is only marked.
// Each pass starts afresh; the marks are a bitmap over the radius's square kept between passes, each cell's
// tile and entity are looked up once a pass, and the fill walks an explicit stack in the order a depth-first
// visit takes, so a pass allocates nothing once warm.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Tilemap.h"
#include "game/wall/fog/ILevelFog.h"

namespace engine {
class TileBase;
} // namespace engine

namespace durnhold {

class IDungeonTileEntity;
class SiblingTileRule;

class LevelAroundRenderingFog : public ILevelFog {
public:
    using TileEntities = std::unordered_map<engine::Vec3Int, std::shared_ptr<IDungeonTileEntity>>;

    static constexpr int RadiusSquared = 324;
    static constexpr int Radius = 18;

    // The branch's own table of tile entities, read on every pass (not copied).
    LevelAroundRenderingFog(const TileEntities& blocks, int wallXPosition, std::vector<engine::Tilemap*> tilemap);

    void NotifyVisible(engine::Vec3 playerPosition) override;

    const std::vector<engine::Vec3Int>& NeighborPositions() const { return m_NeighborPositions; }

private:
    // Marks over the square of side 2 x (Radius + 1) + 1 around the start; closed neighbours just outside the
    // radius are marked too.
    static constexpr int Side = 2 * (Radius + 1) + 1;
    void Pass(engine::Tilemap& map, engine::Vec3Int start);
    // The square's index of a cell, or -1 outside it.
    int IndexOf(engine::Vec3Int cell) const
    {
        const int x = cell.x - m_Origin.x + Radius + 1, y = cell.y - m_Origin.y + Radius + 1;
        return x < 0 || y < 0 || x >= Side || y >= Side || cell.z != m_Origin.z ? -1 : y * Side + x;
    }
    // The cell's tile and entity, looked up on first use in a pass; index is the cell's IndexOf.
    void Lookup(engine::Tilemap& map, engine::Vec3Int cell, int index, const engine::TileBase*& tile, IDungeonTileEntity*& entity);
    // The cell's tile as a sibling rule, or null; cast on first use in a pass.
    const SiblingTileRule* RuleOf(int index, const engine::TileBase* tile);

    const TileEntities& m_Blocks;
    int m_WallXPosition;
    std::vector<engine::Ref<engine::Tilemap>> m_Tilemap;
    std::vector<engine::Vec3Int> m_NeighborPositions;
    engine::Vec3Int m_Origin;
    // Per cell of the square, cleared every pass: the flags below, the tile, entity and sibling rule found.
    enum : unsigned char { Marked = 1, Known = 2, RuleKnown = 4 };
    std::vector<unsigned char> m_Flags;
    std::vector<const engine::TileBase*> m_Tiles;
    std::vector<IDungeonTileEntity*> m_Entities;
    std::vector<const SiblingTileRule*> m_Rules;
    int m_NeighborSteps[8] = {}; // the square's index step of each neighbour position
    const engine::Tilemap::Chunk* m_LastChunk = nullptr;
    engine::Vec2Int m_LastChunkKey;
    bool m_HasLastChunk = false;
    struct Frame {
        engine::Vec3Int cell;
        int index; // the cell's IndexOf
        int next;  // the neighbour to look at next
    };
    std::vector<Frame> m_Stack;
};

} // namespace durnhold
