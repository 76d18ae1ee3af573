#pragma once
// The solid shape of the tile map on its object: every cell with a tile is solid, and each 16 x 16 chunk is one
// chain collider of closed loops around its islands of solid cells (holes are loops too), on the map's own
// object and so on its layer. At the end of the frame only the chunks whose cells changed are rebuilt; a chunk
// the map made up front gets its collider and room for its loops at once.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ChainCollider.h"

namespace engine {

class Tilemap;

class TilemapCollider : public Component {
public:
    // Rebuilds the chunks whose cells changed since their last build; the end of every frame does it.
    void RebuildChangedChunks();
    // Chunks rebuilt by the last rebuild that found a change.
    int LastRebuiltChunks() const { return m_LastRebuilt; }
    // The loops of one chunk of solid cells in the map's space; neighbours outside the chunk count as empty.
    // Each loop runs counter-clockwise around solid cells (clockwise around a hole), corners only.
    static void TraceLoops(const Tilemap& map, Vec2Int chunk, std::vector<ChainCollider::Loop>& loops);

protected:
    void OnLateUpdate() override { RebuildChangedChunks(); }
    void OnDestroyed() override { m_Colliders.clear(); }

private:
    // Room made for a reserved chunk: loops, and points in each.
    static constexpr std::size_t ReservedLoops = 16;
    static constexpr std::size_t ReservedPoints = 64;
    static std::size_t Trace(const Tilemap& map, Vec2Int chunk, std::vector<ChainCollider::Loop>& loops);

    struct Part {
        Ref<ChainCollider> collider;
        std::uint32_t version = 0;
    };
    std::unordered_map<Vec2Int, Part> m_Colliders;
    std::uint64_t m_SeenVersion = ~std::uint64_t{0};
    int m_LastRebuilt = 0;
    std::vector<ChainCollider::Loop> m_Scratch; // the loops being traced; its buffers are kept for the next chunk
};

} // namespace engine
