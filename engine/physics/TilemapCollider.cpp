#include "engine/physics/TilemapCollider.h"

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/render/Tilemap.h"

namespace engine {
namespace {
constexpr int N = Tilemap::ChunkSize;

// One boundary edge of a solid cell, between two corners of the chunk's lattice ((N + 1) x (N + 1) corners).
struct Edge {
    int from, to;
    int dir; // 0 right, 1 up, 2 left, 3 down
    bool used;
};
int Corner(int x, int y) { return y * (N + 1) + x; }
} // namespace

void TilemapCollider::TraceLoops(const Tilemap& map, Vec2Int chunk, std::vector<ChainCollider::Loop>& loops)
{
    loops.clear();
    auto it = map.Chunks().find(chunk);
    if (it == map.Chunks().end() || it->second.count == 0)
        return;
    const auto& tiles = it->second.tiles;
    auto solid = [&](int x, int y) { return x >= 0 && y >= 0 && x < N && y < N && tiles[static_cast<size_t>(y * N + x)] != nullptr; };

    // Edges with the solid cell on their left, so the loops run counter-clockwise around solid ground. A
    // corner starts at most two edges (where two cells touch only there).
    static thread_local std::vector<Edge> edges;
    static thread_local std::vector<std::array<int, 2>> outgoing;
    static thread_local std::vector<int> outgoingCount;
    edges.clear();
    outgoing.assign(static_cast<size_t>((N + 1) * (N + 1)), {-1, -1});
    outgoingCount.assign(static_cast<size_t>((N + 1) * (N + 1)), 0);
    auto add = [&](int fx, int fy, int tx, int ty, int dir) {
        const size_t corner = static_cast<size_t>(Corner(fx, fy));
        if (outgoingCount[corner] < 2)
            outgoing[corner][static_cast<size_t>(outgoingCount[corner]++)] = static_cast<int>(edges.size());
        edges.push_back({Corner(fx, fy), Corner(tx, ty), dir, false});
    };
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            if (!solid(x, y))
                continue;
            if (!solid(x, y - 1))
                add(x, y, x + 1, y, 0);
            if (!solid(x + 1, y))
                add(x + 1, y, x + 1, y + 1, 1);
            if (!solid(x, y + 1))
                add(x + 1, y + 1, x, y + 1, 2);
            if (!solid(x - 1, y))
                add(x, y + 1, x, y, 3);
        }

    const Vec2 size = map.CellSize();
    const Vec2 origin = map.CellToLocal({chunk.x * N, chunk.y * N, 0});
    auto point = [&](int corner) {
        return Vec2{origin.x + static_cast<float>(corner % (N + 1)) * size.x, origin.y + static_cast<float>(corner / (N + 1)) * size.y};
    };
    for (size_t start = 0; start < edges.size(); ++start) {
        if (edges[start].used)
            continue;
        ChainCollider::Loop loop;
        int current = static_cast<int>(start);
        while (current >= 0 && !edges[static_cast<size_t>(current)].used) {
            Edge& e = edges[static_cast<size_t>(current)];
            e.used = true;
            // Corners only: a point where the direction does not change is left out below.
            loop.push_back(point(e.from));
            // Where two cells touch only at a corner, two edges leave it: turning left keeps each cell's
            // outline to itself, so no loop crosses another.
            int next = -1;
            int best = 99;
            const size_t at = static_cast<size_t>(e.to);
            for (int k = 0; k < outgoingCount[at]; ++k) {
                const int candidate = outgoing[at][static_cast<size_t>(k)];
                const Edge& c = edges[static_cast<size_t>(candidate)];
                if (c.used && candidate != static_cast<int>(start))
                    continue;
                const int turn = (c.dir - e.dir + 4) % 4; // 1 left, 0 straight, 3 right
                const int rank = turn == 1 ? 0 : (turn == 0 ? 1 : 2);
                if (rank < best) {
                    best = rank;
                    next = candidate;
                }
            }
            if (next == static_cast<int>(start) || next < 0)
                break;
            current = next;
        }
        // Drop the corners that lie on a straight run.
        ChainCollider::Loop corners;
        const size_t n = loop.size();
        for (size_t i = 0; i < n; ++i) {
            const Vec2 a = loop[(i + n - 1) % n], b = loop[i], c = loop[(i + 1) % n];
            const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            if (cross != 0.0f)
                corners.push_back(b);
        }
        if (corners.size() >= 3)
            loops.push_back(std::move(corners));
    }
}

void TilemapCollider::RebuildChangedChunks()
{
    const Tilemap* map = Owner().GetComponent<Tilemap>();
    if (!map || map->Version() == m_SeenVersion)
        return;
    m_SeenVersion = map->Version();
    m_LastRebuilt = 0;
    std::vector<ChainCollider::Loop> loops;
    for (const auto& [key, chunk] : map->Chunks()) {
        Part& part = m_Colliders[key];
        ChainCollider* collider = part.collider.Get();
        if (collider && part.version == chunk.version)
            continue;
        if (!collider && chunk.count == 0)
            continue;
        TraceLoops(*map, key, loops);
        if (!collider) {
            collider = &Owner().AddComponent<ChainCollider>();
            part.collider = collider;
        }
        collider->SetLoops(std::move(loops));
        loops = {};
        part.version = chunk.version;
        ++m_LastRebuilt;
    }
}

} // namespace engine
