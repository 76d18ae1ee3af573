// The story branch: the room opened only by the block left of its picture, deaths that pay nothing, loose
// resources until the room has been opened, and a relic that does not come back once picked up.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/StoryDungeonBranchEntity.h"
#include "game/wall/story/FadeRoomBackground.h"
#include "game/wall/story/KeyView.h"
#include "game/wall/loot/ResourceView.h"
#include "game/worldgen/metadata/StoryRoomMetadata.h"
#include "game/worldgen/settings/StoryLocationDescription.h"
#include "tests/game/wall/cave/CaveRig.h"

namespace durnhold {
namespace {

// Builds a small story room from hand-made metadata. The branch writes what happened back into
// meta, so tests dispose a branch and build another over the same metadata to see what is
// remembered.
class StoryBranchTest : public ::testing::Test, public cavetest::CaveRig {
protected:
    StoryBranchTest()
    {
        // The picture is 3 cells wide, centred on the room's cell (O.x + 5, O.y + 2): its left edge lies in
        // column O.x + 4, so the room opens with the block in column O.x + 3.
        dir.Write("Sprites/Picture.json", R"({"$type": "Sprite", "PixelSize": [96, 64], "PixelsPerUnit": 32})");
        dir.Write("Templates/StoryRoom.json", R"({"$type": "Template", "Name": "StoryRoom", "Components": [
            {"$type": "SpriteRenderer"}, {"$type": "FadeRoomBackground"}],
            "Children": [{"Name": "Picture", "Components": [{"$type": "SpriteRenderer", "Sprite": "Sprites/Picture"}]}]})");
        // The relic's view carries a KeyView, through which the relic test picks it up.
        dir.Write("Templates/RelicLoot.json", R"({"$type": "Template", "Name": "RelicLoot", "Layer": 9, "Components": [
            {"$type": "Rigidbody2D", "BodyType": "Dynamic", "GravityScale": 0},
            {"$type": "CircleCollider2D", "Radius": 0.25},
            {"$type": "SpriteRenderer"}, {"$type": "ResourceView"}, {"$type": "Trigger"}, {"$type": "KeyView"}]})");
        location.UnbreakableBlock = &wall;
        location.DungeonBlock = &block;
        location.EnterToDungeon = &block;
        // One point of health, so the 5 damage dealt by Break destroys a block in a single blow.
        location.BlockHealth = 1;
        location.BackGroundTile = &back;
        location.Size = {7, 4};
        location.BackgroundPrefab = Template("Templates/StoryRoom");
        location.NoteKey = "note_test";

        // 7 x 4: walls round the edge, blocks inside, the loot cell at (5, 2), entrance (0, 1), exit (6, 1).
        RoomMetadata room;
        room.Size = {7, 4};
        room.Blocks = engine::Grid(7, 4, 1);
        for (int x = 1; x < 6; ++x)
            for (int y = 1; y < 3; ++y)
                room.Blocks.Set(x, y, 4);
        // Only the entrance is opened in the edge. The exit at (6, 1) keeps the wall's value, and
        // the first test finds an unbreakable block there.
        room.Blocks.Set(0, 1, 4);
        room.Blocks.Set(5, 2, 7);
        room.EnterPos = {0, 1, 0};
        room.ExitPos = {6, 1, 0};
        meta.RoomData = room;
        meta.NoteKey = "note_test";
        // The two lists run in parallel: one kind of resource, two pieces of it. The metadata
        // holds pointers to them, so they are fixture members and outlive each branch.
        resources = {&ore};
        counts = {2};
        meta.Resource = &resources;
        meta.ResourcesCount = &counts;
    }

    // The story metadata is given before Init, which needs it to lay the room out. The build runs
    // over several frames; the limit of 600 turns a build that never ends into a failed check
    // instead of a hang.
    std::unique_ptr<StoryDungeonBranchEntity> Build()
    {
        auto branch = std::make_unique<StoryDungeonBranchEntity>(levelResources, engine::Vec3{0.5f, 0.5f, 0.0f}, nullptr, &factory,
                                                                 &transparent, world, background, decoration);
        branch->InitStoryMeta(&location, meta);
        auto build = branch->Init({});
        for (int i = 0; i < 600 && !build.IsCompleted(); ++i)
            Frames(1);
        EXPECT_TRUE(build.IsCompleted());
        return branch;
    }
    // Gives null both without a background and for a background lacking the component, so tests
    // assert the result before using it.
    FadeRoomBackground* Cover(StoryDungeonBranchEntity& branch)
    {
        return branch.RoomBackground() ? branch.RoomBackground()->GetComponent<FadeRoomBackground>() : nullptr;
    }
    // A failed assertion here leaves only this helper; the calling test runs on.
    void Break(StoryDungeonBranchEntity& branch, engine::Vec3Int cell)
    {
        std::shared_ptr<BlockEntity> b;
        ASSERT_TRUE(branch.TryGetBlock(cell, b, true)) << cell.x << ", " << cell.y;
        b->TakeDamage(5, {}, nullptr);
    }

    StoryLocationDescription location;
    StoryRoomMetadata meta;
    std::vector<DraggingResourceDescription*> resources;
    std::vector<int> counts;
};

TEST_F(StoryBranchTest, OnlyTheBlockLeftOfThePictureShowsTheRoomAndStoryDeathsPayNothing)
{
    auto branch = Build();
    // Column 3 comes from the picture's left edge, row 1 from the row shared by entrance and exit.
    EXPECT_EQ(branch->EnterToRoom(), (engine::Vec3Int{3, 1, 0}));
    ASSERT_NE(Cover(*branch), nullptr);
    EXPECT_TRUE(Cover(*branch)->IsCoverShown());
    EXPECT_EQ(branch->Size(), DungeonSize::Small);
    EXPECT_TRUE(branch->IsContainsWowContent());
    EXPECT_FALSE(branch->IsContainsRelic());
    // Two pieces of ore lie in the room, yet the branch does not count them among its own items.
    EXPECT_EQ(branch->Item(ore.ResourceTag), 0);
    std::shared_ptr<BlockEntity> exit;
    ASSERT_TRUE(branch->TryGetBlock({6, 1, 0}, exit, false));
    EXPECT_FALSE(exit->IsBreakable()) << "the room is walled up at its exit";

    int paid = 0;
    // Listens for the event a paying death would raise; three blocks are broken below and it must
    // stay silent.
    branch->OnDestroyBlock.Add([&](BlockEntity&) { ++paid; });
    engine::ScopedCapture log;
    // The entrance and a block one short of the picture leave the cover up, so the next break, in
    // column 3, is what takes it away.
    Break(*branch, {0, 1, 0});
    Break(*branch, {2, 1, 0});
    EXPECT_TRUE(Cover(*branch)->IsCoverShown());
    Break(*branch, {3, 1, 0});
    EXPECT_FALSE(Cover(*branch)->IsCoverShown());
    EXPECT_EQ(log->Count("FadeRoomBackground is False"), 1u);
    EXPECT_EQ(paid, 0);
    // Broken cells are stored as 9 in the metadata, which is how a later build knows of them.
    EXPECT_EQ(meta.RoomData->Blocks.At(3, 1), 9);
    EXPECT_EQ(meta.RoomData->Blocks.At(0, 1), 9);
    branch->Dispose();
}

// The list of level resources is not cleared between builds, so it adds up: 2 after the first, 4
// after the second, still 4 after the third, because the room was opened in between.
TEST_F(StoryBranchTest, LooseResourcesComeUntilTheRoomIsOpenedAndAnOpenedRoomIsShownAgain)
{
    auto first = Build();
    EXPECT_EQ(levelResources.size(), 2u);
    first->Dispose();
    first.reset();
    auto second = Build();
    EXPECT_EQ(levelResources.size(), 4u) << "made on every build until the room is opened";
    // This block uncovers the room, and that alone stops the loose resources on the next build.
    Break(*second, {3, 1, 0});
    second->Dispose();
    second.reset();
    // The tier description's lists stay whole for its other story rooms.
    EXPECT_EQ(resources.size(), 1u);
    EXPECT_EQ(counts, std::vector<int>{2});

    auto third = Build();
    EXPECT_EQ(levelResources.size(), 4u);
    ASSERT_NE(Cover(*third), nullptr);
    EXPECT_FALSE(Cover(*third)->IsCoverShown()) << "opened on an earlier visit";
    third->Dispose();
}

TEST_F(StoryBranchTest, ARelicIsMadeOnEveryBuildUntilItIsPickedUp)
{
    relic.View = Template("Templates/RelicLoot");
    // With a relic listed the room makes just that relic: the level list holds one entry although
    // the metadata still asks for two pieces of ore.
    location.Relics = {&relic};
    auto first = Build();
    ASSERT_EQ(levelResources.size(), 1u);
    EXPECT_EQ(levelResources[0]->Relic(), &relic);
    first->Dispose();
    first.reset();
    auto second = Build();
    ASSERT_EQ(levelResources.size(), 2u);
    KeyView* key = levelResources[1]->View() ? levelResources[1]->View()->Owner().GetComponent<KeyView>() : nullptr;
    ASSERT_NE(key, nullptr);
    // The pick-up is made through the view's interaction, with no hero or contact needed, and is
    // noted in the metadata at once.
    key->OnInteract();
    EXPECT_TRUE(meta.IsRelicPicked);
    second->Dispose();
    second.reset();
    auto third = Build();
    EXPECT_EQ(levelResources.size(), 2u) << "a picked relic does not return";
    third->Dispose();
}

} // namespace
} // namespace durnhold
