/*
 * Checks how a wall tile matches its neighbours and picks its sprite, and how debug shapes are
 * stored and removed. The tile tests show where state lives: siblings and sprites belong to the
 * tile, while visibility is kept by the tilemap for each cell. The gizmo test adds shapes under
 * string ids and then removes them step by step, so each check depends on the calls before it.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Tilemap.h"
#include "game/worldgen/debug/GizmosRender.h"
#include "game/worldgen/tiles/SiblingTileRule.h"

namespace durnhold {
namespace {

TEST(SiblingTileRule, SiblingsCountAsThisTileForTheNeighbourRules)
{
    SiblingTileRule wall, sibling, stranger;
    // Only wall lists a sibling; sibling's own list stays empty, which the last check relies on.
    wall.Siblings = {&sibling};
    EXPECT_TRUE(wall.RuleMatch(SiblingTileRule::This, &wall));
    EXPECT_TRUE(wall.RuleMatch(SiblingTileRule::This, &sibling)); // so the wall's edge stays closed next to it
    EXPECT_FALSE(wall.RuleMatch(SiblingTileRule::NotThis, &sibling));
    EXPECT_FALSE(wall.RuleMatch(SiblingTileRule::This, &stranger));
    EXPECT_TRUE(wall.RuleMatch(SiblingTileRule::NotThis, &stranger));
    // A null neighbour counts as a different tile, so This fails and NotThis holds.
    EXPECT_FALSE(wall.RuleMatch(SiblingTileRule::This, nullptr));
    EXPECT_TRUE(wall.RuleMatch(SiblingTileRule::NotThis, nullptr));
    EXPECT_TRUE(wall.RuleMatch(0, &stranger)); // any other condition holds
    EXPECT_FALSE(sibling.RuleMatch(SiblingTileRule::This, &wall)); // siblings are one-way
}

TEST(SiblingTileRule, ShowsTheFogSpriteUntilItsCellIsVisible)
{
    engine::Sprite wallSprite, fogSprite;
    SiblingTileRule tile;
    tile.Sprite = &wallSprite;
    tile.FogSprite = &fogSprite;
    engine::Tilemap map;
    // Both cells share one tile object, so a visibility flag kept in the tile would reveal both at
    // once.
    const engine::Vec3Int cell{2, 3, 0}, other{40, -7, 0};
    map.SetTile(cell, &tile);
    map.SetTile(other, &tile);
    map.SetCellVisible(cell, true);
    // Starts from fresh TileData on every call, so a sprite from an earlier look cannot carry
    // over.
    auto look = [&](engine::Vec3Int c) {
        engine::TileData data;
        tile.GetTileData(c, map, data);
        return data.sprite;
    };
    EXPECT_EQ(look(cell), &wallSprite);
    EXPECT_EQ(look(other), &fogSprite) << "revealing one cell leaves the other cells of its tile fogged";
    map.ClearTile(cell);
    map.SetTile(cell, &tile); // a cell starting up hides it again
    EXPECT_EQ(look(cell), &fogSprite);

    // Set before the tile is placed at (5, 5), so that cell is visible from the start. The other
    // cell was placed earlier and never revealed, yet it shows the wall too, because GetTileData
    // also heeds the flag.
    tile.IsAlwaysVisible = true;
    map.SetTile({5, 5, 0}, &tile);
    EXPECT_TRUE(map.IsCellVisible({5, 5, 0}));
    EXPECT_EQ(look(other), &wallSprite);
}

TEST(GizmosRender, StoresShapesByIdAndClears)
{
    GizmosRender gizmos;
    gizmos.AddCubeGizmos({1, 2, 0}, {1, 1, 1});
    ASSERT_EQ(gizmos.GizmosActionsCollection.size(), 1u);
    // No colour was passed, so this is the default, opaque blue.
    EXPECT_EQ(gizmos.GizmosActionsCollection[0].Colour, (engine::Color{0, 0, 1, 1}));
    gizmos.AddTempGizmos("branch", {0, 0, 0}, {1, 1, 1}, {1, 0, 0, 1});
    gizmos.AddTempTilemapGizmos("branch", {3, 4, 0}, {1, 1, 1}, {1, 0, 0, 1});
    gizmos.AddText("branch", {0, 0, 0}, "hp 3");
    EXPECT_EQ(gizmos.GizmosTextsCollection["branch"][0].Colour, (engine::Color{1, 1, 1, 1}));
    gizmos.AddCircle("kamikaze", {0, 0, 0}, 2.5f, {1, 1, 0, 1});

    // Clearing an unknown id must leave the shapes of other ids alone.
    gizmos.ClearTempGizmos("never-added");
    EXPECT_EQ(gizmos.TempGizmosActionsCollection.size(), 1u);
    EXPECT_EQ(gizmos.TempGizmosTilemapActionsCollection.size(), 1u);
    // One call removes both the plain and the tilemap shapes stored under the id.
    gizmos.ClearTempGizmos("branch");
    EXPECT_TRUE(gizmos.TempGizmosActionsCollection.empty());
    EXPECT_TRUE(gizmos.TempGizmosTilemapActionsCollection.empty());
    EXPECT_EQ(gizmos.GizmosTextsCollection.size(), 1u); // labels have their own removal
    gizmos.RemoveCircle("kamikaze");
    EXPECT_TRUE(gizmos.TempCircles.empty());

    gizmos.SetText(nullptr, {0, 0, 0}, "zone");
    gizmos.Clear();
    EXPECT_TRUE(gizmos.GizmosActionsCollection.empty());
    EXPECT_TRUE(gizmos.GizmosTextsCollection.empty());
    EXPECT_TRUE(gizmos.ZonesHeaders.empty());
}

} // namespace
} // namespace durnhold
