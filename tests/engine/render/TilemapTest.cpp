// Tile maps: cells from world points, chunks of 16 x 16, set, clear and refresh of a cell, per-cell start-up
// and visibility; the renderer rebuilds only changed chunks and skips those off camera.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CellGrid.h"
#include "engine/render/CountingRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/TileBase.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/Scene.h"

namespace {

// A tile that writes down its start-ups and shows its cells only while they are visible.
class CountingTile : public engine::TileBase {
public:
    DURN_DESCRIBABLE(CountingTile)
    template <class V>
    void Describe(V&)
    {
    }
    const engine::Sprite* Picture = nullptr;
    mutable int startUps = 0;
    // Runs when the tile is placed in a cell. The visible flag it sets lives in the map, per cell,
    // since one tile object serves many cells.
    void StartUp(engine::Vec3Int cell, engine::Tilemap& map) const override
    {
        ++startUps;
        map.SetCellVisible(cell, true);
    }
    // A hidden cell gets a null sprite. The answer depends on a flag in the map, so after a change
    // of the flag the cell needs RefreshTile before its look follows.
    void GetTileData(engine::Vec3Int cell, const engine::Tilemap& map, engine::TileData& data) const override
    {
        data.sprite = map.IsCellVisible(cell) ? Picture : nullptr;
    }
};

// A grid object with the tilemap object as its child. Members initialise in declaration order, so
// scene must stand before the references made from it, and grid before mapObject, which takes it
// as parent.
struct MapScene {
    engine::Scene scene{"Tiles", 0};
    engine::SceneObject& grid = scene.CreateObject("Grid");
    engine::SceneObject& mapObject = scene.CreateObject("Decoration", &grid);
    engine::Tilemap* map = nullptr;
    MapScene()
    {
        grid.AddComponent<engine::CellGrid>();
        map = &mapObject.AddComponent<engine::Tilemap>();
    }
};

TEST(Tilemap, WorldPointsFallIntoTheCellThatHoldsThem)
{
    MapScene s;
    struct Case {
        engine::Vec2 world;
        engine::Vec3Int cell;
        engine::Vec2Int chunk;
    };
    // The cases rest on rounding down, not towards zero: x -0.5 lies in cell -1, where a cast to
    // int would give 0. Chunks follow the same rule: cell -16 is in chunk -1, but -17 is in chunk
    // -2.
    const Case cases[] = {
        {{0.0f, 0.0f}, {0, 0, 0}, {0, 0}},       {{0.99f, 0.5f}, {0, 0, 0}, {0, 0}},
        {{-0.5f, 0.5f}, {-1, 0, 0}, {-1, 0}},    {{1.0f, -0.01f}, {1, -1, 0}, {0, -1}},
        {{15.5f, 16.0f}, {15, 16, 0}, {0, 1}},   {{-16.0f, -16.5f}, {-16, -17, 0}, {-1, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << ", " << c.world.y);
        EXPECT_EQ(s.map->WorldToCell(c.world), c.cell);
        EXPECT_EQ(engine::Tilemap::ChunkOf(c.cell), c.chunk);
        EXPECT_EQ(s.map->GetCellCenterWorld(c.cell), (engine::Vec2{c.cell.x + 0.5f, c.cell.y + 0.5f}));
    }
    // The grid's cells follow the grid object.
    s.grid.SetPosition({10.0f, 0.0f});
    // With the grid at x 10, world 9.5 is local -0.5 and so cell -1. The local centre of a cell
    // does not move with the grid.
    EXPECT_EQ(s.map->WorldToCell({9.5f, 0.0f}), (engine::Vec3Int{-1, 0, 0}));
    EXPECT_EQ(s.map->GetCellCenterLocal({-1, 0, 0}), (engine::Vec2{-0.5f, 0.5f}));
}

TEST(Tilemap, SetGetClearAndRefreshOfACell)
{
    MapScene s;
    CountingTile tile;
    const engine::Vec3Int cell{-3, 20, 0};
    s.map->SetTile(cell, &tile);
    EXPECT_EQ(s.map->GetTile(cell), &tile);
    EXPECT_EQ(tile.startUps, 1);
    EXPECT_TRUE(s.map->IsCellVisible(cell)) << "the start-up hook ran for the cell";
    s.map->SetTile(cell, &tile);
    EXPECT_EQ(tile.startUps, 1) << "the same tile again leaves its cell as it is";
    EXPECT_EQ(s.map->TileCount(), 1);

    // Held by reference, so that later reads of lookVersion see the map's changes while look keeps
    // the old number. Cell (-3, 20) lies in chunk (-1, 1).
    const auto& chunk = s.map->Chunks().at(engine::Tilemap::ChunkOf(cell));
    const auto look = chunk.lookVersion;
    s.map->SetCellVisible(cell, false);
    EXPECT_EQ(chunk.lookVersion, look) << "a flag alone draws nothing new";
    s.map->RefreshTile(cell);
    EXPECT_EQ(chunk.lookVersion, look + 1);

    s.map->ClearTile(cell);
    EXPECT_FALSE(s.map->HasTile(cell));
    EXPECT_FALSE(s.map->IsCellVisible(cell));
    EXPECT_EQ(s.map->TileCount(), 0);
    s.map->ClearTile({500, 500, 0}); // a cell no chunk holds
    // The emptied chunk stays in the map, and clearing a cell far outside makes no new one.
    EXPECT_EQ(s.map->Chunks().size(), 1u);
}

TEST(TilemapRenderer, RebuildsOnlyTheChangedChunkAndSkipsChunksOffCamera)
{
    // The override is static state, cleared at the end so that later tests don't inherit it.
    engine::Screen::SetOverride(320, 180);
    MapScene s;
    engine::Sprite picture;
    picture.PixelSize = {32, 32};
    CountingTile tile;
    tile.Picture = &picture;
    auto& renderer = s.mapObject.AddComponent<engine::TilemapRenderer>();
    // Three chunks in a row: x 0..47, one cell high.
    for (int x = 0; x < 48; ++x)
        s.map->SetTile({x, 0, 0}, &tile);
    renderer.RebuildChangedChunks();
    EXPECT_EQ(renderer.LastRebuiltChunks(), 3);

    s.map->ClearTile({20, 0, 0});
    renderer.RebuildChangedChunks();
    EXPECT_EQ(renderer.LastRebuiltChunks(), 1) << "a cleared cell rebuilds only its chunk";
    s.map->SetCellVisible({40, 0, 0}, false);
    // The refresh is what marks the chunk as changed; cell 40 lies in the third chunk, x 32 to 47.
    s.map->RefreshTile({40, 0, 0});
    renderer.RebuildChangedChunks();
    EXPECT_EQ(renderer.LastRebuiltChunks(), 1);

    // A camera over the first chunk only: 10 x 5.6 units around (8, 0).
    engine::SceneObject& cameraObject = s.scene.CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(2.8f);
    camera.ClearsBackground = false;
    camera.SetPosition({8.0f, 0.0f});
    engine::CountingRenderBackend backend(320, 180);
    engine::RenderSystem system;
    backend.BeginFrame({});
    system.Draw(backend);
    // The view is 2 x 2.8 = 5.6 high and 5.6 x 320 / 180, about 10, wide. Around x 8 it spans 3 to
    // 13, inside the first chunk; around x 20 it spans 15 to 25 and touches the second as well.
    EXPECT_EQ(renderer.LastDrawnChunks(), 1);
    EXPECT_EQ(renderer.LastSkippedChunks(), 2);
    EXPECT_EQ(backend.Quads(), 16);
    EXPECT_EQ(backend.DrawCalls(), 1) << "one chunk's cells of one picture go out as one batch";

    camera.SetPosition({20.0f, 0.0f});
    // A new frame starts the counts again: without that, Quads would give 16 + 31 = 47.
    backend.BeginFrame({});
    system.Draw(backend);
    EXPECT_EQ(renderer.LastDrawnChunks(), 2);
    EXPECT_EQ(backend.Quads(), 16 + 15) << "whole chunks are drawn: the two in view, less the cleared cell";
    engine::Screen::ClearOverride();
}

} // namespace
