// The wall over small hand-made models: which tier starts, where the lines go, how a tier change treats the
// loose loot and the tiers, and what the current tier chooses and draws around the hero.
#include "game/wall/wall/WallEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Tilemap.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/settings/ShortAccess.h"
#include "game/wall/branches/BuildPacing.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/tier/TierEntity.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"
#include "tests/game/wall/WallFixture.h"

namespace durnhold {
namespace {

using walltest::SmallBranch;
using walltest::SmallTier;

// Building and starting are separate steps so that a test can add its handlers in between. The
// member order matters: members are destroyed in reverse, so the task goes first, then the wall,
// and only then the loot, the model and the player that the wall was given.
class WallEntityTest : public walltest::WallFixture {
protected:
    // A wall over the model, its hero known at once, not yet started.
    WallEntity& MakeWall(std::vector<TierMetadata> tiers, int distance = 6)
    {
        // Branch metadata points into this model, and tests compare those addresses. Replacing the
        // tiers therefore pulls the data from under an earlier wall, which has to be disposed
        // before MakeWall is called again.
        model.Tiers = std::move(tiers);
        wall = std::make_unique<WallEntity>(*world, world->TierChangeLine, nullptr, factory, world->TransparentTile, distance);
        wall->SetHero(player);
        wall->SetTiers(model, world->Tiers);
        return *wall;
    }
    // Starts the wall and steps frames until its starting tier is built.
    void Start()
    {
        // The task is kept in a member so that it lives on while later frames run. A failed ASSERT
        // in this helper leaves only the helper: the test is marked as failed but goes on after
        // the call.
        started = wall->Init({0.0f, 0.0f, 0.0f}, loot);
        ASSERT_TRUE(RunUntil([&] { return started.IsCompleted(); })) << "the starting tier is built";
        ASSERT_TRUE(started.IsSucceeded());
    }
    // Converts the line's world position back to a cell of the collision tilemap, so tests can
    // compare whole rows instead of world units.
    int RowOf(const Trigger& line) const { return wall->WorldCollision()->WorldToCell(line.Owner().Position()).y; }
    // A collider to hand to the lines' exit handler: the handler looks only at the hero.
    engine::Collider& AnyCollider()
    {
        // Created on first use and then reused. The scene owns the collider, so the cached pointer
        // must not be used again after scene->DestroyAll in the same test.
        if (!m_Collider)
            m_Collider = &scene->CreateObject("Toucher").AddComponent<engine::BoxCollider>(engine::Vec2{0.5f, 0.5f});
        return *m_Collider;
    }

    walltest::StandInPlayer player;
    WorldMetadata model;
    WallEntity::LevelResourcesList loot;
    std::unique_ptr<WallEntity> wall;
    engine::async::Task<void> started;

private:
    engine::BoxCollider* m_Collider = nullptr;
};

TEST_F(WallEntityTest, TheStartingTierIsTheFirstSpanningRowZeroStrictly)
{
    struct Case {
        std::vector<engine::Vec2Int> borders;
        int starting; // -1: none, the wall does not start
    };
    // A tier starts only if its lower border is below 0 and its upper border above 0. In the first
    // case {-20, -1} ends too low and {0, 20} begins at 0, so none fits. In the third, {-1, 0}
    // fails on its upper border and {-5, 5} at index 2 is taken. In the last both fit and the
    // first wins.
    const Case cases[] = {
        {{{-20, -1}, {0, 20}, {21, 40}}, -1},
        {{{-20, 0}, {1, 20}}, -1},
        {{{-20, -1}, {-1, 0}, {-5, 5}}, 2},
        {{{-5, 5}, {-3, 3}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.starting));
        std::vector<TierMetadata> tiers;
        for (engine::Vec2Int b : c.borders)
            tiers.push_back(SmallTier("Hub", b, {SmallBranch("StartCave", b.x + 1)}));
        MakeWall(std::move(tiers));
        // Init is called directly because Start asserts success, and here some cases are meant to
        // end in a fault.
        engine::async::Task<void> init = wall->Init({0.0f, 0.0f, 0.0f}, loot);
        RunUntil([&] { return init.IsCompleted(); });
        if (c.starting < 0) {
            EXPECT_TRUE(init.IsFaulted()) << "no tier starts";
            EXPECT_EQ(wall->CurrentTier(), nullptr);
        } else {
            EXPECT_TRUE(init.IsSucceeded());
            EXPECT_EQ(wall->CurrentTier(), wall->Tiers()[static_cast<size_t>(c.starting)].get());
        }
        (void)init.Failure();
        // The wall is disposed while its scene objects still exist. Then the scene is cleared and
        // a frame passes, so that the next case begins without leftovers.
        wall->Dispose();
        scene->DestroyAll();
        Frames(1);
    }
}

TEST_F(WallEntityTest, TheLinesLieInTheRowHalfwayBetweenTheBordersTruncatedTowardZero)
{
    MakeWall({SmallTier("Down1", {-300, -100}, {SmallBranch("LoamCaves", -290)}),
              SmallTier("Hub", {-99, 99}, {SmallBranch("StartCave", -10)}),
              SmallTier("Up1", {100, 300}, {SmallBranch("LoamCaves", 110)})});
    int created = 0;
    // The handler is added before Start, because the wall is announced during its start and a
    // later handler would miss it.
    wall->OnWallCreated.Add([&] { ++created; });
    Start();
    EXPECT_EQ(created, 1);
    ASSERT_NE(wall->TierUpLine(), nullptr);
    EXPECT_EQ(RowOf(*wall->TierUpLine()), 99) << "(99 + 100) / 2";
    EXPECT_EQ(RowOf(*wall->TierDownLine()), -99) << "(-100 + -99) / 2 truncates toward zero, not to -100";
    EXPECT_TRUE(wall->TierUpLine()->Owner().ActiveSelf());
    EXPECT_TRUE(wall->TierDownLine()->Owner().ActiveSelf());
    // The wall's extent runs from the lower border of the lowest tier to the upper border of the
    // highest, here -300 to 300.
    EXPECT_EQ(wall->MaxHeightWall(), 300);
    EXPECT_EQ(wall->MinHeightWall(), -300);
}

TEST_F(WallEntityTest, TheMiddleBranchIsTheFirstCurrentOne)
{
    struct Case {
        int biomes;
        int current;
    };
    // The first current branch has the index count / 2 in whole numbers: 4 / 2 = 2, 5 / 2 = 2 and
    // 1 / 2 = 0. With an even count that is the upper of the two middle branches.
    for (const Case c : {Case{4, 2}, Case{5, 2}, Case{1, 0}}) {
        SCOPED_TRACE(std::to_string(c.biomes) + " biomes");
        std::vector<BiomeMetadata> biomes;
        for (int i = 0; i < c.biomes; ++i)
            biomes.push_back(SmallBranch("StartCave", -40 + 10 * i));
        MakeWall({SmallTier("Hub", {-50, 50}, std::move(biomes))});
        Start();
        ASSERT_NE(wall->CurrentBranch(), nullptr);
        EXPECT_EQ(wall->CurrentBranch()->Metadata(), &model.Tiers[0].Biomes[static_cast<size_t>(c.current)]);
        wall->Dispose();
        scene->DestroyAll();
        Frames(1);
    }
}

// The world's wow rooms hand out relics: the relic settings are read when the wall starts, under the
// loading screen, and not in the play frame of the first room that hands one out.
TEST_F(WallEntityTest, TheRelicSettingsAreReadWhenTheWallStarts)
{
    // Drops the relic settings that an earlier test may have read. Otherwise the checks below
    // could pass without this wall reading anything.
    ShortAccess::ResetRelics();
    MakeWall({SmallTier("Hub", {-50, 50}, {SmallBranch("StartCave", -40)})});
    Start();
    // Taken after the start and before the two accessors are used. If one of them still had to
    // load its settings, the count would rise and the comparison would fail.
    const std::size_t loaded = assets->LoadedCount();
    EXPECT_NE(ShortAccess::ShopRelics(), nullptr);
    EXPECT_NE(ShortAccess::Relics(), nullptr);
    EXPECT_EQ(assets->LoadedCount(), loaded) << "nothing is left to read";
}

TEST_F(WallEntityTest, AChangeOutsideTheTiersDoesNothing)
{
    MakeWall({SmallTier("Hub", {-50, 50}, {SmallBranch("StartCave", -10)})});
    Start();
    TierEntity* hub = wall->CurrentTier();
    int changes = 0;
    wall->OnChangeTier.Add([&](TierEntity&, TierEntity&) { ++changes; });
    // The hub is the only tier and has index 0, so -1 and 1 are the nearest indices outside the
    // list, one on each side.
    for (int to : {-1, 1}) {
        hub->OnChangeTierIndex.Raise(0, to, {0.5f, 50.0f, 0.0f});
        Frames(2);
        EXPECT_EQ(wall->CurrentTier(), hub) << to;
        EXPECT_TRUE(hub->IsInited()) << "nothing was disposed";
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(WallEntityTest, AChangeDisposesTheLootBeforeItIsAnnouncedWhileTheTierLeftIsStillCurrent)
{
    MakeWall({SmallTier("Hub", {-50, 50}, {SmallBranch("StartCave", -10)}), SmallTier("Up1", {51, 150}, {SmallBranch("LoamCaves", 60)})});
    Start();
    const auto* coal = assets->Load<DraggingResourceDescription>("World/Resources/Coal");
    ASSERT_NE(coal, nullptr);
    // These are Refs and not raw pointers because the views are destroyed during the test. Each is
    // checked afterwards for being empty or marked as destroyed.
    std::vector<engine::Ref<engine::SceneObject>> views;
    for (float x : {3.0f, 4.0f}) {
        auto item = std::make_shared<ResourceEntity>(coal, &factory);
        item->Generate({x, 1.0f, 0.0f});
        ASSERT_NE(item->SceneObject(), nullptr);
        views.emplace_back(item->SceneObject());
        // The items go into the list that the wall received in Init. The wall was started before
        // they were added, so it has to work on this list itself for the change to empty it.
        loot.push_back(std::move(item));
    }
    TierEntity* hub = wall->CurrentTier();
    // Each start value is the opposite of what is expected. If the handler never ran, all four
    // checks would fail instead of passing by accident.
    std::size_t listed = 99;
    bool viewsGone = false, hubCurrent = false, hubBuilt = true;
    wall->OnChangeTier.Add([&](TierEntity& from, TierEntity& to) {
        listed = loot.size();
        viewsGone = true;
        for (const auto& view : views)
            viewsGone = viewsGone && (!view || view->IsDestroyed());
        hubCurrent = wall->CurrentTier() == &from && &from == hub && &to != hub;
        hubBuilt = from.IsInited();
    });
    // No frame is stepped before the checks, so everything happens within this call: the loot and
    // the old tier are disposed, the change is announced, and then the current tier is switched.
    hub->OnChangeTierIndex.Raise(0, 1, {0.5f, 51.0f, 0.0f});
    EXPECT_EQ(listed, 0u);
    EXPECT_TRUE(viewsGone) << "every item was disposed";
    EXPECT_TRUE(hubCurrent) << "the tier left is current while the change is announced";
    EXPECT_FALSE(hubBuilt) << "and already disposed";
    EXPECT_EQ(wall->CurrentTier(), wall->Tiers()[1].get());
}

TEST_F(WallEntityTest, TheEntranceIsNearOnlyStrictlyWithinTheRange)
{
    MakeWall({SmallTier("Hub", {-50, 50}, {SmallBranch("StartCave", -10, 2)})});
    EXPECT_FALSE(wall->IsEntranceNear({0.0f, 0.0f}, 100.0f)) << "no tier yet";
    Start();
    const engine::Vec2 entrance = wall->CurrentBranch()->EnterPosition();
    struct Case {
        float dy;
        bool near;
    };
    // The hero is placed dy below the entrance, or above it for a negative dy. With a range of 3,
    // a distance of 3 is out and 2.99 is in. The 40 units added to x would rule out every case if
    // x counted.
    for (const Case c : {Case{3.0f, false}, Case{-3.0f, false}, Case{2.99f, true}, Case{-2.99f, true}, Case{0.0f, true}}) {
        SCOPED_TRACE(c.dy);
        EXPECT_EQ(wall->IsEntranceNear({entrance.x + 40.0f, entrance.y - c.dy}, 3.0f), c.near) << "x is not looked at";
    }
}

TEST_F(WallEntityTest, LeavingALineCountsOnlyWithTheHeroBeyondIt)
{
    MakeWall({SmallTier("Down1", {-150, -51}, {SmallBranch("LoamCaves", -140)}), SmallTier("Hub", {-50, 50}, {SmallBranch("StartCave", -10)}),
              SmallTier("Up1", {51, 150}, {SmallBranch("LoamCaves", 60)})});
    Start();
    TierEntity* hub = wall->CurrentTier();
    std::vector<std::string> changes;
    // Records each change as "from>to". The tiers are listed from bottom to top, so Down1 is 0,
    // the hub 1 and Up1 2.
    hub->OnChangeTierIndex.Add([&](int from, int to, engine::Vec3) { changes.push_back(std::to_string(from) + ">" + std::to_string(to)); });
    Trigger& up = *wall->TierUpLine();
    Trigger& down = *wall->TierDownLine();
    const float upY = up.Owner().Position().y, downY = down.Owner().Position().y;

    // The hero turns back in both cases: half a unit below the up line, then half a unit above the
    // down line. The exit handler is called directly, so only the hero's position decides.
    player.Hero()->position = {-2.0f, upY - 0.5f};
    hub->OnHandleTriggerExit(up, AnyCollider());
    player.Hero()->position = {-2.0f, downY + 0.5f};
    hub->OnHandleTriggerExit(down, AnyCollider());
    EXPECT_TRUE(changes.empty()) << "left the up line below it, the down line above it";

    // Now the hero is beyond the down line, which asks for a change from tier 1 to tier 0. This
    // comes last because the wall answers the event by leaving the hub.
    player.Hero()->position = {-2.0f, downY - 0.5f};
    hub->OnHandleTriggerExit(down, AnyCollider());
    EXPECT_EQ(changes, (std::vector<std::string>{"1>0"}));
}

TEST_F(WallEntityTest, ATieBetweenEntrancesKeepsTheCurrentBranchAndTheCavesNeverChangeIt)
{
    // Entrances at rows -8 and 12 (start + 2); the first current branch is the upper one (index 2 / 2 = 1).
    MakeWall({SmallTier("Hub", {-50, 50}, {SmallBranch("StartCave", -10), SmallBranch("StartCave", 10)})});
    Start();
    DungeonBranchEntity* upper = wall->CurrentBranch();
    ASSERT_EQ(upper->Metadata(), &model.Tiers[0].Biomes[1]);
    const float wallX = static_cast<float>(wall->WallX());

    // The distances are equal: from row 2 it is 2 - (-8) = 10 rows down and 12 - 2 = 10 rows up.
    // Only a strictly nearer entrance replaces the current branch.
    player.Hero()->position = {wallX + 0.5f, 2.5f}; // row 2: ten rows from each entrance
    wall->Update();
    EXPECT_EQ(wall->CurrentBranch(), upper) << "a tie keeps the current branch";

    // A height of -7.5 lies in row -8, exactly at the lower entrance and 20 rows from the upper
    // one. Only the hero's place to the right of the wall column keeps the branch from changing.
    player.Hero()->position = {wallX + 1.5f, -7.5f}; // right of the column, at the lower entrance's row
    wall->Update();
    EXPECT_EQ(wall->CurrentBranch(), upper) << "inside the caves the current branch stays";

    // Same height as before with only x moved to the other side, so the change of branch can come
    // from nothing but the side.
    player.Hero()->position = {wallX - 1.5f, -7.5f};
    wall->Update();
    EXPECT_EQ(wall->CurrentBranch()->Metadata(), &model.Tiers[0].Biomes[0]) << "on the wall's side the nearest entrance wins";
}

TEST_F(WallEntityTest, TheWallColumnKeepsAwayFromEntrancesAndBranchCells)
{
    // The branch's wall-side column holds nothing but its entrance (row 2) and a free cell (row 5).
    BiomeMetadata branch = SmallBranch("StartCave", 0, 2, {4, 6});
    // Clears the whole wall-side column first, so that no cell set by SmallBranch can influence
    // the rows checked below.
    for (int y = 0; y <= 6; ++y)
        branch.Blocks.Set(0, y, 0);
    branch.Blocks.Set(0, 2, 4);
    branch.Blocks.Set(0, 5, 9);
    MakeWall({SmallTier("Hub", {-50, 50}, {branch})}, 8);
    Start();
    player.Hero()->position = {-2.0f, 2.5f};
    wall->Update();
    const engine::Tilemap& decoration = *wall->Decoration();
    const auto* hubTile = Tier("Hub")->WallTile;
    auto wallAt = [&](int row) { return decoration.GetTile({wall->WallX(), row, 0}) == hubTile; };
    // The entrance in row 2 also keeps its neighbours 1 and 3 free. The branch cell in row 5 keeps
    // only its own row free, since rows 4 and 6 are expected to have wall.
    for (int row : {1, 2, 3, 5})
        EXPECT_FALSE(wallAt(row)) << "row " << row;
    // Rows -5 and 9 lie outside the branch's rows 0 to 6. Each is 7 rows from the hero's row 2,
    // within the distance of 8 given to MakeWall.
    for (int row : {0, 4, 6, -5, 9})
        EXPECT_TRUE(wallAt(row)) << "row " << row;
}

TEST_F(WallEntityTest, TheWaitForAHeroEndsWithTheWall)
{
    // MakeWall would hand over the fixture's player, so this wall is put together by hand. `late`
    // is a local while the wall is a fixture member, so the wall must be disposed before the test
    // returns.
    walltest::StandInPlayer late(/*withHero*/ false);
    model.Tiers = {SmallTier("Hub", {-50, 50}, {SmallBranch("StartCave", -10)})};
    wall = std::make_unique<WallEntity>(*world, world->TierChangeLine, nullptr, factory, world->TransparentTile, 6);
    wall->SetHero(late);
    wall->SetTiers(model, world->Tiers);
    Frames(3);
    EXPECT_EQ(wall->Character(), nullptr) << "still waiting";
    // The order is the point of the test: the wall is disposed first and the hero appears
    // afterwards. A wait that was still running would pick him up in the next frames.
    wall->Dispose();
    late.MakeHero();
    Frames(3);
    EXPECT_EQ(wall->Character(), nullptr) << "a disposed wall takes no hero";
}

TEST_F(WallEntityTest, AWallDisposedWhileItsStartingTierBuildsAnnouncesNothing)
{
    MakeWall({SmallTier("Hub", {-50, 50}, {SmallBranch("StartCave", -20), SmallBranch("StartCave", 0), SmallBranch("StartCave", 20)})});
    int created = 0;
    wall->OnWallCreated.Add([&] { ++created; });
    // With no time budget each wait of the build costs a frame, so three branches cannot be
    // finished in the two frames stepped below.
    BuildPacing::SetBudget(0.0); // one wait a frame
    started = wall->Init({0.0f, 0.0f, 0.0f}, loot);
    Frames(2);
    ASSERT_FALSE(started.IsCompleted()) << "still building";
    wall->Dispose();
    // The budget is static and applies to later builds too, so it is put back before the remaining
    // frames are stepped.
    BuildPacing::SetBudget(BuildPacing::PlayBudget);
    ASSERT_TRUE(RunUntil([&] { return started.IsCompleted(); }, 600));
    // Being disposed during the build is an early end and not an error: the task must complete
    // without a fault, and the wall must not be announced.
    EXPECT_FALSE(started.IsFaulted());
    EXPECT_EQ(created, 0) << "the run ended before the wall came up";
}

} // namespace
} // namespace durnhold
