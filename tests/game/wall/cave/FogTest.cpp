// The fog of a cave branch: the fill through open space and voids, its radius, the wall column limit, and
// fog kept per cell.
#include <gtest/gtest.h>

#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/blocks/VoidEntity.h"
#include "game/wall/fog/LevelAroundRenderingFog.h"
#include "tests/game/wall/cave/CaveRig.h"

namespace durnhold {
namespace {

class FogTest : public ::testing::Test, public cavetest::CaveRig {
protected:
    LevelAroundRenderingFog::TileEntities entities;
    engine::Tile rock; // a tile with no entity: closed, never revealed

    std::shared_ptr<BlockEntity> Block(engine::Vec3Int cell)
    {
        decoration->SetTile(cell, &blockTile);
        auto b = std::make_shared<BlockEntity>(&block, 1, cell, decoration, nullptr, &factory);
        entities[cell] = b;
        return b;
    }
    void Rock(engine::Vec3Int cell) { decoration->SetTile(cell, &rock); }
    void Void(engine::Vec3Int cell) { entities[cell] = std::make_shared<VoidEntity>(&transparent, decoration, cell); }
    // A corridor along row 0 from x 0 to length - 1, walled in by rock.
    void Corridor(int length)
    {
        for (int x = -1; x <= length; ++x) {
            Rock({x, 1, 0});
            Rock({x, -1, 0});
        }
        Rock({-1, 0, 0});
        Rock({length, 0, 0});
    }
};

TEST_F(FogTest, AVoidLetsTheFillThroughAndRockWithoutAnEntityStopsItUnrevealed)
{
    struct Case {
        const char* between; // what stands at (1, 0)
        bool revealed;
    };
    for (const Case c : {Case{"void", true}, Case{"rock", false}, Case{"nothing", true}}) {
        SCOPED_TRACE(c.between);
        entities.clear();
        decoration->ClearAllTiles();
        Corridor(6);
        if (std::string(c.between) == "void")
            Void({1, 0, 0});
        else if (std::string(c.between) == "rock")
            Rock({1, 0, 0});
        auto far = Block({2, 0, 0});
        LevelAroundRenderingFog fog(entities, 0, {decoration});
        fog.NotifyVisible({0.5f, 0.5f, 0.0f});
        EXPECT_EQ(far->IsVisible(), c.revealed);
        if (std::string(c.between) == "void") {
            const engine::Vec3Int voidCell{1, 0, 0};
            EXPECT_TRUE(entities[voidCell]->IsVisible());
            EXPECT_FALSE(decoration->HasTile({1, 0, 0})) << "revealing a void takes its cover away";
        }
    }
}

TEST_F(FogTest, ABlockBeyondTheRadiusIsRevealedOnlyBesideAnOpenCellInsideIt)
{
    // (18, 1) lies at squared distance 325 from the start (0, 0); (17, 1) at 290 and (18, 0) at 324 are inside.
    struct Case {
        bool openBeside;
        bool revealed;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.openBeside);
        entities.clear();
        decoration->ClearAllTiles();
        for (int y = -3; y <= 4; ++y)
            for (int x : {17, 18})
                if (!(x == 18 && y == 1))
                    Rock({x, y, 0});
        if (c.openBeside)
            decoration->ClearTile({17, 1, 0});
        auto far = Block({18, 1, 0});
        LevelAroundRenderingFog fog(entities, 0, {decoration});
        fog.NotifyVisible({0.5f, 0.5f, 0.0f});
        EXPECT_EQ(far->IsVisible(), c.revealed);
    }
}

TEST_F(FogTest, NothingMoreThanTwoColumnsLeftOfTheWallIsEnteredOrRevealed)
{
    auto at2 = Block({-2, 1, 0});
    auto at3 = Block({-3, 0, 0});
    auto beyond = Block({-5, 0, 0}); // behind open cells at x -3 and -4
    decoration->ClearTile({-3, 0, 0});
    entities.erase({-3, 0, 0});
    LevelAroundRenderingFog fog(entities, 0, {decoration});
    fog.NotifyVisible({0.5f, 0.5f, 0.0f});
    EXPECT_TRUE(at2->IsVisible());
    EXPECT_FALSE(beyond->IsVisible());
    auto atMinus3 = Block({-3, 2, 0}); // beside the open column -2, but left of the limit
    fog.NotifyVisible({0.5f, 0.5f, 0.0f});
    EXPECT_FALSE(atMinus3->IsVisible());
}

TEST_F(FogTest, OneRevealedCellLeavesAnotherOfItsTileFogged)
{
    Corridor(3);
    auto near = Block({2, 0, 0});
    auto far = Block({40, 0, 0});
    LevelAroundRenderingFog pass(entities, 0, {decoration});
    pass.NotifyVisible({0.5f, 0.5f, 0.0f});
    EXPECT_TRUE(near->IsVisible());
    EXPECT_FALSE(far->IsVisible()) << "the same tile, another cell";
    engine::TileData look;
    blockTile.GetTileData({40, 0, 0}, *decoration, look);
    EXPECT_EQ(look.sprite, &this->fog);
    blockTile.GetTileData({2, 0, 0}, *decoration, look);
    EXPECT_EQ(look.sprite, &stone);

    // A start on a block reveals that block and nothing more.
    auto other = Block({3, 0, 0});
    decoration->ClearTile({4, 0, 0});
    LevelAroundRenderingFog fresh(entities, 0, {decoration});
    decoration->SetTile({2, 0, 0}, nullptr);
    decoration->SetTile({2, 0, 0}, &blockTile);
    fresh.NotifyVisible({2.5f, 0.5f, 0.0f});
    EXPECT_TRUE(near->IsVisible());
    EXPECT_FALSE(other->IsVisible());
}

} // namespace
} // namespace durnhold
