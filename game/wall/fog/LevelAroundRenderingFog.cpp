#include "game/wall/fog/LevelAroundRenderingFog.h"

#include <cmath>

#include "engine/render/Tilemap.h"
#include "game/wall/blocks/IDungeonTileEntity.h"
#include "game/worldgen/tiles/SiblingTileRule.h"

namespace durnhold {

LevelAroundRenderingFog::LevelAroundRenderingFog(const TileEntities& blocks, int wallXPosition, std::vector<engine::Tilemap*> tilemap)
    : m_Blocks(blocks), m_WallXPosition(wallXPosition),
      m_NeighborPositions{{-1, 1, 0}, {0, 1, 0}, {1, 1, 0}, {-1, 0, 0}, {-1, -1, 0}, {1, 0, 0}, {1, -1, 0}, {0, -1, 0}},
      m_Flags(static_cast<size_t>(Side * Side), 0), m_Tiles(static_cast<size_t>(Side * Side), nullptr),
      m_Entities(static_cast<size_t>(Side * Side), nullptr), m_Rules(static_cast<size_t>(Side * Side), nullptr)
{
    for (engine::Tilemap* map : tilemap)
        m_Tilemap.emplace_back(map);
    for (size_t k = 0; k < m_NeighborPositions.size(); ++k)
        m_NeighborSteps[k] = m_NeighborPositions[k].y * Side + m_NeighborPositions[k].x;
    // The deepest fill enters every open cell of the radius once.
    m_Stack.reserve(static_cast<size_t>(Side * Side));
}

void LevelAroundRenderingFog::Lookup(engine::Tilemap& map, engine::Vec3Int cell, int i, const engine::TileBase*& tile,
                                     IDungeonTileEntity*& entity)
{
    if (i >= 0 && (m_Flags[static_cast<size_t>(i)] & Known)) {
        tile = m_Tiles[static_cast<size_t>(i)];
        entity = m_Entities[static_cast<size_t>(i)];
        return;
    }
    // Neighbouring cells mostly share a chunk: the last one found is tried first.
    const engine::Vec2Int key = engine::Tilemap::ChunkOf(cell);
    if (!m_HasLastChunk || key != m_LastChunkKey) {
        auto found = map.Chunks().find(key);
        m_LastChunk = found == map.Chunks().end() ? nullptr : &found->second;
        m_LastChunkKey = key;
        m_HasLastChunk = true;
    }
    tile = m_LastChunk ? m_LastChunk->tiles[static_cast<size_t>(engine::Tilemap::IndexInChunk(cell))] : nullptr;
    auto it = m_Blocks.find(cell);
    entity = it == m_Blocks.end() ? nullptr : it->second.get();
    if (i >= 0) {
        m_Flags[static_cast<size_t>(i)] |= Known;
        m_Tiles[static_cast<size_t>(i)] = tile;
        m_Entities[static_cast<size_t>(i)] = entity;
    }
}

const SiblingTileRule* LevelAroundRenderingFog::RuleOf(int i, const engine::TileBase* tile)
{
    unsigned char& flags = m_Flags[static_cast<size_t>(i)];
    if (!(flags & RuleKnown)) {
        m_Rules[static_cast<size_t>(i)] = dynamic_cast<const SiblingTileRule*>(tile);
        flags |= RuleKnown;
    }
    return m_Rules[static_cast<size_t>(i)];
}

void LevelAroundRenderingFog::NotifyVisible(engine::Vec3 playerPosition)
{
    for (const auto& ref : m_Tilemap)
        if (engine::Tilemap* map = ref.Get()) {
            engine::Vec3Int start = map->WorldToCell({playerPosition.x, playerPosition.y});
            // A 3D point keeps its depth in the cell, which the distances count.
            start.z = static_cast<int>(std::floor(playerPosition.z));
            Pass(*map, start);
        }
}

void LevelAroundRenderingFog::Pass(engine::Tilemap& map, engine::Vec3Int start)
{
    std::fill(m_Flags.begin(), m_Flags.end(), 0);
    m_HasLastChunk = false; // the map may have made or dropped chunks since the last pass
    m_Origin = start;
    m_Stack.clear();
    // Every cell the fill enters lies within the radius, in the start's layer, so each of its neighbours lies
    // inside the square: a neighbour's index is its cell's index and the neighbour's step.
    // A reveal only takes a void's cover away, and a void is open with or without it, so what was looked up
    // earlier in the pass never misleads the fill.
    // Steps 1 to 3 of a visit: the fill goes on into the cell's neighbours when it is pushed.
    auto enter = [&](engine::Vec3Int cell, int index) {
        const long long dx = cell.x - start.x, dy = cell.y - start.y, dz = cell.z - start.z;
        if (dx * dx + dy * dy + dz * dz > RadiusSquared)
            return;
        unsigned char& flags = m_Flags[static_cast<size_t>(index)];
        if (flags & Marked)
            return;
        flags |= Marked;
        const engine::TileBase* tile;
        IDungeonTileEntity* entity;
        Lookup(map, cell, index, tile, entity);
        if (entity) {
            entity->ShowBlockResource();
            if (!entity->IsTransparent())
                return;
        }
        m_Stack.push_back({cell, index, 0});
    };
    enter(start, IndexOf(start));
    while (!m_Stack.empty()) {
        Frame& frame = m_Stack.back();
        if (frame.next >= static_cast<int>(m_NeighborPositions.size())) {
            m_Stack.pop_back();
            continue;
        }
        const size_t k = static_cast<size_t>(frame.next++);
        const engine::Vec3Int n = frame.cell + m_NeighborPositions[k];
        if (n.x < m_WallXPosition - 2)
            continue;
        const int index = frame.index + m_NeighborSteps[k];
        // A marked cell was entered, revealed or found visible already: nothing more comes of it this pass.
        if (m_Flags[static_cast<size_t>(index)] & Marked)
            continue;
        const engine::TileBase* tile;
        IDungeonTileEntity* entity;
        Lookup(map, n, index, tile, entity);
        const bool closed = tile && (!entity || !entity->IsTransparent());
        if (!closed) {
            enter(n, index); // may push: the fill goes depth first, as a recursive visit would
            continue;
        }
        if (const SiblingTileRule* rule = RuleOf(index, tile); rule && rule->IsVisible(n, map)) {
            m_Flags[static_cast<size_t>(index)] |= Marked;
            continue;
        }
        if (!entity)
            continue;
        entity->ShowBlockResource();
        m_Flags[static_cast<size_t>(index)] |= Marked;
    }
}

} // namespace durnhold
