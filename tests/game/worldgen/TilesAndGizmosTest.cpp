#include <gtest/gtest.h>

#include "game/worldgen/debug/GizmosRender.h"
#include "game/worldgen/tiles/SiblingTileRule.h"

namespace durnhold {
namespace {

TEST(SiblingTileRule, SiblingsCountAsThisTileForTheNeighbourRules)
{
    SiblingTileRule wall, sibling, stranger;
    wall.Siblings = {&sibling};
    EXPECT_TRUE(wall.RuleMatch(SiblingTileRule::This, &wall));
    EXPECT_TRUE(wall.RuleMatch(SiblingTileRule::This, &sibling)); // so the wall's edge stays closed next to it
    EXPECT_FALSE(wall.RuleMatch(SiblingTileRule::NotThis, &sibling));
    EXPECT_FALSE(wall.RuleMatch(SiblingTileRule::This, &stranger));
    EXPECT_TRUE(wall.RuleMatch(SiblingTileRule::NotThis, &stranger));
    EXPECT_FALSE(wall.RuleMatch(SiblingTileRule::This, nullptr));
    EXPECT_TRUE(wall.RuleMatch(SiblingTileRule::NotThis, nullptr));
    EXPECT_TRUE(wall.RuleMatch(0, &stranger)); // any other condition holds
    EXPECT_FALSE(sibling.RuleMatch(SiblingTileRule::This, &wall)); // siblings are one-way
}

TEST(SiblingTileRule, ShowsTheFogSpriteUntilVisible)
{
    SiblingTileRule tile;
    tile.Sprite = "Wall";
    tile.FogSprite = "Fog";
    tile.IsVisible = true;
    tile.StartUp(); // a cell starting up hides the tile again
    EXPECT_FALSE(tile.IsVisible);
    EXPECT_EQ(tile.GetTileData().Sprite, "Fog");
    tile.IsVisible = true;
    EXPECT_EQ(tile.GetTileData().Sprite, "Wall");
    tile.IsAlwaysVisible = true;
    tile.StartUp();
    EXPECT_TRUE(tile.IsVisible);
    tile.IsVisible = false;
    EXPECT_EQ(tile.GetTileData().Sprite, "Wall");
}

TEST(GizmosRender, StoresShapesByIdAndClears)
{
    GizmosRender gizmos;
    gizmos.AddCubeGizmos({1, 2, 0}, {1, 1, 1});
    ASSERT_EQ(gizmos.GizmosActionsCollection.size(), 1u);
    EXPECT_EQ(gizmos.GizmosActionsCollection[0].Colour, (engine::Color{0, 0, 1, 1}));
    gizmos.AddTempGizmos("branch", {0, 0, 0}, {1, 1, 1}, {1, 0, 0, 1});
    gizmos.AddTempTilemapGizmos("branch", {3, 4, 0}, {1, 1, 1}, {1, 0, 0, 1});
    gizmos.AddText("branch", {0, 0, 0}, "hp 3");
    EXPECT_EQ(gizmos.GizmosTextsCollection["branch"][0].Colour, (engine::Color{1, 1, 1, 1}));
    gizmos.AddCircle("kamikaze", {0, 0, 0}, 2.5f, {1, 1, 0, 1});

    gizmos.ClearTempGizmos("never-added");
    EXPECT_EQ(gizmos.TempGizmosActionsCollection.size(), 1u);
    EXPECT_EQ(gizmos.TempGizmosTilemapActionsCollection.size(), 1u);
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
