// The tile collider: closed loops around each chunk's solid cells, on the map's object and layer; rays hit the
// edges of solid cells and pass empty ones; a change rebuilds only its chunk.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TilemapCollider.h"
#include "engine/render/CellGrid.h"
#include "engine/render/TileBase.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"

namespace {

float SignedArea(const engine::ChainCollider::Loop& loop)
{
    float area = 0.0f;
    for (size_t i = 0; i < loop.size(); ++i) {
        const engine::Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2.0f;
}

struct TileWorld {
    engine::PhysicsWorld physics;
    engine::Scene scene{"Tiles", 0};
    engine::Tile tile;
    engine::SceneObject& grid = scene.CreateObject("Grid");
    engine::SceneObject& mapObject = scene.CreateObject("WorldCollision", &grid);
    engine::Tilemap* map = nullptr;
    engine::TilemapCollider* collider = nullptr;
    TileWorld()
    {
        grid.AddComponent<engine::CellGrid>();
        mapObject.SetLayer(15);
        map = &mapObject.AddComponent<engine::Tilemap>();
        collider = &mapObject.AddComponent<engine::TilemapCollider>();
    }
    void Set(std::initializer_list<engine::Vec3Int> cells)
    {
        for (auto c : cells)
            map->SetTile(c, &tile);
    }
};

TEST(TilemapCollider, TracesOneLoopPerIslandWithHolesTheOtherWayRound)
{
    struct Case {
        const char* name;
        std::vector<engine::Vec3Int> cells;
        std::vector<float> areas; // signed, by loop: positive counter-clockwise
        std::vector<size_t> corners;
    };
    const std::vector<Case> cases = {
        {"one cell", {{0, 0, 0}}, {1.0f}, {4}},
        {"a row", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {3.0f}, {4}},
        {"an L", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {3.0f}, {6}},
        {"corners touching", {{0, 0, 0}, {1, 1, 0}}, {1.0f, 1.0f}, {4, 4}},
        {"a ring", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, {0, 2, 0}, {1, 2, 0}, {2, 2, 0}}, {9.0f, -1.0f}, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TileWorld w;
        for (auto cell : c.cells)
            w.map->SetTile(cell, &w.tile);
        std::vector<engine::ChainCollider::Loop> loops;
        engine::TilemapCollider::TraceLoops(*w.map, {0, 0}, loops);
        ASSERT_EQ(loops.size(), c.areas.size());
        std::vector<float> areas;
        std::vector<size_t> corners;
        for (const auto& loop : loops) {
            areas.push_back(SignedArea(loop));
            corners.push_back(loop.size());
        }
        std::sort(areas.rbegin(), areas.rend());
        EXPECT_EQ(areas, c.areas);
        EXPECT_EQ(corners, c.corners);
    }
}

TEST(TilemapCollider, ARayHitsASolidCellsEdgeAndPassesAnEmptyOne)
{
    TileWorld w;
    w.Set({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {16, 0, 0}});
    w.collider->RebuildChangedChunks();
    EXPECT_EQ(w.collider->LastRebuiltChunks(), 2);
    const engine::LayerMask mask = engine::LayerMask{1} << 15;

    engine::RaycastHit hit;
    ASSERT_TRUE(w.physics.Raycast({-2.0f, 0.5f}, {1.0f, 0.0f}, 10.0f, hit, mask));
    EXPECT_NEAR(hit.point.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_EQ(&hit.collider->Owner(), &w.mapObject) << "the chunk's collider sits on the map's own object";
    // Down through the empty column 2: nothing.
    EXPECT_FALSE(w.physics.Raycast({2.5f, 5.0f}, {0.0f, -1.0f}, 10.0f, hit, mask));
    // Down onto cell 3: its top edge.
    ASSERT_TRUE(w.physics.Raycast({3.5f, 5.0f}, {0.0f, -1.0f}, 10.0f, hit, mask));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-4f);

    // Clearing cell 3 rebuilds its chunk only, and the ray passes.
    w.map->ClearTile({3, 0, 0});
    w.collider->RebuildChangedChunks();
    EXPECT_EQ(w.collider->LastRebuiltChunks(), 1);
    EXPECT_FALSE(w.physics.Raycast({3.5f, 5.0f}, {0.0f, -1.0f}, 10.0f, hit, mask));
    // From inside the chunk at x 16 toward it from the left: the next chunk's own loop.
    ASSERT_TRUE(w.physics.Raycast({4.5f, 0.5f}, {1.0f, 0.0f}, 20.0f, hit, mask));
    EXPECT_NEAR(hit.point.x, 16.0f, 1e-4f);
}

// Chunks made up front hold no tile and stay empty colliders; filled a row at a time, then emptied down to
// fewer islands, each rebuild is solid exactly where the cells are.
TEST(TilemapCollider, AChunkMadeUpFrontIsSolidWhereItsCellsAreFilled)
{
    TileWorld w;
    w.map->ReserveChunks({0, -20, 0}, {15, 20, 0});
    EXPECT_EQ(w.map->Chunks().size(), 4u) << "rows -20 to 20 of one chunk column";
    EXPECT_EQ(w.map->TileCount(), 0);
    w.collider->RebuildChangedChunks();
    EXPECT_EQ(w.collider->LastRebuiltChunks(), 0) << "nothing to trace yet";
    const engine::LayerMask mask = engine::LayerMask{1} << 15;
    engine::RaycastHit hit;
    EXPECT_FALSE(w.physics.Raycast({-2.0f, 0.5f}, {1.0f, 0.0f}, 10.0f, hit, mask));

    for (int y = 0; y < 6; ++y) {
        if (y != 3) // a gap: two islands
            w.Set({{0, y, 0}});
        w.collider->RebuildChangedChunks();
    }
    for (const float y : {0.5f, 5.5f}) {
        ASSERT_TRUE(w.physics.Raycast({-2.0f, y}, {1.0f, 0.0f}, 10.0f, hit, mask)) << y;
        EXPECT_NEAR(hit.point.x, 0.0f, 1e-4f);
    }
    EXPECT_FALSE(w.physics.Raycast({-2.0f, 3.5f}, {1.0f, 0.0f}, 10.0f, hit, mask)) << "the gap";

    for (int y = 4; y < 6; ++y)
        w.map->ClearTile({0, y, 0});
    w.collider->RebuildChangedChunks();
    EXPECT_TRUE(w.physics.Raycast({-2.0f, 0.5f}, {1.0f, 0.0f}, 10.0f, hit, mask));
    EXPECT_FALSE(w.physics.Raycast({-2.0f, 5.5f}, {1.0f, 0.0f}, 10.0f, hit, mask)) << "the island cleared leaves no loop behind";
}

} // namespace
