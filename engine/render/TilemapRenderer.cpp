/*
 * Turns the chunks of the Tilemap on the same object into cached quads and draws them.
 * RebuildChangedChunks has to run first: it asks the tiles for their look, fills one mesh per
 * chunk and merges the chunk bounds into the map's. Bounds and Draw then work from that cache, and
 * Draw takes the map-local quads through the object's transform.
 */
#include "engine/render/TilemapRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderView.h"
#include "engine/render/Sprite.h"
#include "engine/render/TileBase.h"
#include "engine/render/Tilemap.h"

namespace engine {
namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
} // namespace

Tilemap* TilemapRenderer::Map() const { return Owner().GetComponent<Tilemap>(); }

void TilemapRenderer::RebuildChangedChunks()
{
    const Tilemap* map = Map();
    // m_SeenVersion starts at the largest 64-bit value, so the first call gets past this even for
    // a map still at version 0.
    if (!map || map->Version() == m_SeenVersion)
        return;
    m_SeenVersion = map->Version();
    m_LastRebuilt = 0;
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const auto& [key, chunk] : map->Chunks()) {
        Mesh& mesh = m_Meshes[key];
        if (chunk.reserved && mesh.quads.capacity() < static_cast<size_t>(Tilemap::ChunkCells))
            mesh.quads.reserve(Tilemap::ChunkCells); // filled while the game plays: no growing then
        // A new mesh and a reserved chunk without tiles both stand at lookVersion 0, so the built
        // flag is what forces the first build. Clearing the quads keeps their capacity, so the
        // reserved room survives rebuilds.
        if (!mesh.built || mesh.lookVersion != chunk.lookVersion) {
            mesh.quads.clear();
            Vec2 lo{0, 0}, hi{0, 0};
            bool first = true;
            if (chunk.count > 0) {
                for (int i = 0; i < Tilemap::ChunkCells; ++i) {
                    const TileBase* tile = chunk.tiles[static_cast<size_t>(i)];
                    if (!tile)
                        continue;
                    // Reverses IndexInChunk: in chunk (-1, 0), index 35 is column 3 of row 2,
                    // which is cell (-13, 2).
                    const Vec3Int cell{key.x * Tilemap::ChunkSize + i % Tilemap::ChunkSize, key.y * Tilemap::ChunkSize + i / Tilemap::ChunkSize, 0};
                    TileData data;
                    tile->GetTileData(cell, *map, data);
                    if (!data.sprite || data.color.a <= 0.0f)
                        continue;
                    const Vec2 size = data.sprite->Size();
                    const Vec2 centre = map->GetCellCenterLocal(cell);
                    // The sprite's pivot lands on the cell's centre, and the sprite may reach past
                    // the cell: 1 x 2 with pivot (0.5, 0) at centre (3.5, 2.5) spans (3, 2.5) to
                    // (4, 4.5).
                    const Vec2 min{centre.x - data.sprite->Pivot.x * size.x, centre.y - data.sprite->Pivot.y * size.y};
                    const Vec2 max = min + size;
                    mesh.quads.push_back({data.sprite, min, max, data.color});
                    // The first quad seeds the box; starting from zero would always pull the map's
                    // origin into it.
                    if (first) {
                        lo = min;
                        hi = max;
                        first = false;
                    }
                    lo = {std::min(lo.x, min.x), std::min(lo.y, min.y)};
                    hi = {std::max(hi.x, max.x), std::max(hi.y, max.y)};
                }
            }
            // Cells that share a picture go out one after the other. An insertion keeps the order of equal
            // pictures without the buffer a stable sort takes from the heap; a chunk holds few pictures.
            for (auto it = mesh.quads.begin(); it != mesh.quads.end(); ++it) {
                // Everything before the current quad is already sorted. The search finds the place
                // after the last equal id and the rotation moves the quad there: ids 2, 5, 2
                // become 2, 2, 5.
                const auto to = std::upper_bound(mesh.quads.begin(), it, *it, [](const Quad& a, const Quad& b) {
                    return a.sprite->TextureId() < b.sprite->TextureId();
                });
                std::rotate(to, it, it + 1);
            }
            mesh.bounds = mesh.quads.empty() ? Rect{} : Owner().TransformRect(lo, hi);
            mesh.lookVersion = chunk.lookVersion;
            mesh.built = true;
            ++m_LastRebuilt;
        }
        // Unchanged chunks come through here too, since the map's bounds are merged afresh each
        // time. Empty ones are left out, as their blank rectangle would stretch the result.
        if (mesh.quads.empty())
            continue;
        const Rect& b = mesh.bounds;
        if (!any) {
            x0 = b.x, y0 = b.y, x1 = b.x + b.width, y1 = b.y + b.height;
            any = true;
        }
        x0 = std::min(x0, b.x);
        y0 = std::min(y0, b.y);
        x1 = std::max(x1, b.x + b.width);
        y1 = std::max(y1, b.y + b.height);
    }
    // With nothing to draw, the bounds shrink to a point at the object.
    const Vec2 at = Owner().Position();
    m_Bounds = any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{at.x, at.y, 0.0f, 0.0f};
}

Rect TilemapRenderer::Bounds() const { return m_Bounds; }

void TilemapRenderer::Draw(const RenderView& view, RenderBackend& backend) const
{
    // Chunks without quads count as neither drawn nor skipped.
    m_LastDrawn = 0;
    m_LastSkipped = 0;
    const SceneObject& owner = Owner();
    for (const auto& [key, mesh] : m_Meshes) {
        if (mesh.quads.empty())
            continue;
        if (!view.Overlaps(mesh.bounds)) {
            ++m_LastSkipped;
            continue;
        }
        ++m_LastDrawn;
        for (const Quad& quad : mesh.quads) {
            ScreenQuad q;
            q.corners[0] = view.ToPixels(owner.TransformPoint({quad.min.x, quad.min.y}));
            q.corners[1] = view.ToPixels(owner.TransformPoint({quad.max.x, quad.min.y}));
            q.corners[2] = view.ToPixels(owner.TransformPoint({quad.max.x, quad.max.y}));
            q.corners[3] = view.ToPixels(owner.TransformPoint({quad.min.x, quad.max.y}));
            const int texture = quad.sprite->TextureId();
            // Asked at every draw and not stored in the quad, so a picture the back end gains
            // later shows without a rebuild.
            if (texture == 0 || !backend.HasTexture(texture)) {
                q.color = Multiply(quad.sprite->PlaceholderColor, quad.color);
                backend.DrawQuad(0, q);
                continue;
            }
            q.color = quad.color;
            backend.DrawQuad(texture, q);
        }
    }
}

} // namespace engine
