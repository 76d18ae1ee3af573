#pragma once
// Draws the tile map on its object: each 16 x 16 chunk keeps its quads, rebuilt at the end of the frame only
// when one of its cells changed, and a chunk off camera is skipped whole. Quads of one chunk follow each
// other, so cells sharing a picture go out as one batch. A chunk the map made up front has room for all its
// quads at once.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;
class Tilemap;

class TilemapRenderer : public Renderer, public assets::Describable {
public:
    DURN_DESCRIBABLE(TilemapRenderer)

    Rect Bounds() const override;
    void Draw(const RenderView& view, RenderBackend& backend) const override;

    // Rebuilds the chunks whose cells changed since their last build; the end of every frame does it.
    void RebuildChangedChunks();
    // Chunks rebuilt by the last rebuild that found a change, and chunks drawn and skipped by the last draw.
    int LastRebuiltChunks() const { return m_LastRebuilt; }
    int LastDrawnChunks() const { return m_LastDrawn; }
    int LastSkippedChunks() const { return m_LastSkipped; }

    template <class V>
    void Describe(V& v)
    {
        DescribeRenderer(v);
    }

protected:
    void OnLateUpdate() override { RebuildChangedChunks(); }

private:
    struct Quad {
        const Sprite* sprite;
        Vec2 min, max; // map-local
        Color color;
    };
    struct Mesh {
        std::vector<Quad> quads;
        Rect bounds; // world
        std::uint32_t lookVersion = 0;
        bool built = false;
    };

    Tilemap* Map() const;

    std::unordered_map<Vec2Int, Mesh> m_Meshes;
    std::uint64_t m_SeenVersion = ~std::uint64_t{0};
    Rect m_Bounds;
    int m_LastRebuilt = 0;
    mutable int m_LastDrawn = 0;
    mutable int m_LastSkipped = 0;
};

} // namespace engine
