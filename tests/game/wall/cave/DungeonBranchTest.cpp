// The cave branch's build: the relic ring, cancellation, deaths during and after the build and their
// write-back, disposal in the middle of a build.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <algorithm>

#include "engine/core/BuildInfo.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/fog/LevelAroundRenderingFog.h"
#include "tests/game/wall/cave/CaveRig.h"

namespace durnhold {
namespace {

// Adds to the rig what only a whole build uses: a zone with a relic ring and sprites for
// background objects. Each test picks its own pace, leaving the budget at zero to act between
// frames or raising it to finish inside Init.
class BranchTest : public ::testing::Test, public cavetest::CaveRig {
protected:
    BranchTest()
    {
        // The nearest and farthest distance from the entrance at which the relic may lie. Both
        // ends count as inside.
        zone.DistanceFromEnterPoint = {3, 6};
        biome.Zones = {&zone};
        for (auto& s : decorations)
            s.PixelSize = {32, 32};
        biome.BackgroundObjectsTilesetSheets = {&decorations[0], &decorations[1]};
        biome.BacgroundElementsCountInRoom = 2;
    }

    // Runs frames until the build is done, at most limit.
    int FinishBuild(engine::async::Task<void>& build, int limit = 5000)
    {
        // The count tells a caller whether the build really needed frames. At the limit the loop
        // just ends, so the caller still has to check that the branch is ready.
        int frames = 0;
        while (!build.IsCompleted() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    ZoneDescription zone;
    engine::Sprite decorations[2];
};

// The ring runs from 3 to 6 cells, so squared distances from 9 to 36 fit. (3, 0) and (6, 0) sit
// exactly on its edges and are taken, while (2, 2) with 8 and (6, 1) with 37 just miss.
TEST_F(BranchTest, TheRelicTakesABlockInsideItsRingFromTheEntranceNeverAVoidOrTheEntrance)
{
    struct Case {
        engine::Vec2Int offset; // from the entrance (0, 5)
        bool isVoid;
        bool placed;
    };
    const Case cases[] = {
        {{3, 0}, false, true},  // 9
        {{6, 0}, false, true},  // 36
        {{2, 2}, false, false}, // 8
        {{6, 1}, false, false}, // 37
        {{3, 0}, true, false},  // inside the ring, but a void of this build
    };
    BuildPacing::SetBudget(1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.offset.x << ", " << c.offset.y << (c.isVoid ? " void" : ""));
        engine::ScopedCapture log;
        // The model is filled with code 0, which offers the relic no place. Apart from the
        // entrance, the one cell set to 4 below is its only candidate, so each case depends on
        // that cell alone.
        auto meta = Model(10, 10, 0, 5);
        meta.Blocks.Set(0, 5, 4); // the entrance block is a candidate of its own, never taken
        const engine::Vec2Int cell{c.offset.x, 5 + c.offset.y};
        meta.Blocks.Set(cell.x, cell.y, 4);
        meta.Zones.resize(1);
        meta.Zones[0].Name = "Ring";
        // The zone refers to its relic by name, and the rig lists the relic of that name in the
        // biome.
        meta.Zones[0].RelicName = relic.Name;
        if (c.isVoid)
            meta.Zones[0].Voids.Positions = {cell};
        auto branch = Branch(meta);
        auto build = branch->Init({});
        ASSERT_TRUE(build.IsCompleted());
        EXPECT_EQ(branch->IsContainsRelic(), c.placed);
        std::shared_ptr<BlockEntity> b;
        if (c.placed) {
            ASSERT_TRUE(branch->TryGetBlock({cell.x, cell.y, 0}, b, true));
            EXPECT_EQ(b->Resource(), &relic);
            EXPECT_EQ(branch->RelicPosition(), (engine::Vec3Int{cell.x, cell.y, 0}));
        } else {
            // The capture is made anew for each case, so this is the error of this build alone.
            EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 1u) << "the relic that finds no place is reported";
        }
        ASSERT_TRUE(branch->TryGetBlock({0, 5, 0}, b, true));
        EXPECT_EQ(b->Resource(), nullptr);
        branch->Dispose();
    }
}

// The rig's zero budget is kept, so ten frames leave this 20 x 20 cave partly built. That gives
// the stop something to interrupt.
TEST_F(BranchTest, ACancelledBuildKeepsItsBlocksReportsNothingAndRaisesNoLaterDeaths)
{
    engine::ScopedCapture log;
    auto meta = Model(20, 20, 4, 5);
    auto branch = Branch(meta);
    std::stop_source stop;
    int destroyed = 0;
    branch->OnDestroyBlock.Add([&](BlockEntity&) { ++destroyed; });
    auto build = branch->Init(stop.get_token());
    Frames(10);
    const size_t placed = branch->Blocks().size();
    EXPECT_GT(placed, 10u);
    stop.request_stop();
    // The request is noticed when the build next resumes, so frames must run before the task can
    // be complete. It then ends like a finished one, without a fault, and only IsInit tells that
    // the cave is not ready.
    Frames(3);
    ASSERT_TRUE(build.IsCompleted());
    EXPECT_FALSE(build.IsFaulted());
    EXPECT_FALSE(branch->IsInit());
    EXPECT_EQ(branch->Blocks().size(), placed) << "what was placed stays, nothing more comes";
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    std::shared_ptr<BlockEntity> b;
    ASSERT_TRUE(branch->TryGetBlock({1, 1, 0}, b, true));
    // Damage of 5 is far more than the block's health of 1. The branch never became ready, so its
    // event stays silent, but the broken cell is still written into the model as 9.
    b->TakeDamage(5, {}, nullptr);
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(meta.Blocks.At(1, 1), 9);
}

TEST_F(BranchTest, DeathsDuringTheBuildRaiseNothingAfterItOnceAndTheRebuiltBranchShowsTheCellOpen)
{
    // The model lives outside the inner scope because it carries the broken cells from the first
    // branch to the second.
    auto meta = Model(12, 12, 4, 5);
    meta.Zones.resize(1);
    int destroyed = 0;
    {
        auto branch = Branch(meta);
        branch->OnDestroyBlock.Add([&](BlockEntity&) { ++destroyed; });
        auto build = branch->Init({});
        // Two frames are enough for the block at (0, 2) to be placed while the build is still
        // going on.
        Frames(2);
        std::shared_ptr<BlockEntity> b;
        ASSERT_TRUE(branch->TryGetBlock({0, 2, 0}, b, true));
        b->TakeDamage(5, {}, nullptr);
        EXPECT_EQ(destroyed, 0) << "a death during the build raises nothing";
        EXPECT_GT(FinishBuild(build), 0);
        ASSERT_TRUE(branch->IsInit());
        ASSERT_TRUE(branch->TryGetBlock({7, 3, 0}, b, true));
        // Keeps the dead block alive and within reach, since the lookups below reuse b and the
        // branch no longer hands this block out.
        const std::shared_ptr<BlockEntity> dead = b;
        dead->TakeDamage(5, {}, nullptr);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(meta.Blocks.At(7, 3), 9);
        EXPECT_FALSE(branch->TryGetBlock({7, 3, 0}, b, false));
        EXPECT_FALSE(world->HasTile({7, 3, 0}));
        // The opening reaches one cell here: the neighbour at x = 8 shows, while the block at x =
        // 9, two cells from the broken one, stays hidden.
        ASSERT_TRUE(branch->TryGetBlock({8, 3, 0}, b, false));
        EXPECT_TRUE(b->IsVisible()) << "the fog opens from the broken cell";
        ASSERT_TRUE(branch->TryGetBlock({9, 3, 0}, b, false));
        EXPECT_FALSE(b->IsVisible());
        dead->TakeDamage(5, {}, nullptr);
        EXPECT_EQ(destroyed, 1) << "once";
        branch->Dispose();
    }
    // The tiles of the last visit stay on the shared maps; the rebuilt branch clears what the model says is open.
    BuildPacing::SetBudget(1.0);
    auto again = Branch(meta);
    auto build = again->Init({});
    ASSERT_TRUE(build.IsCompleted());
    std::shared_ptr<BlockEntity> b;
    // The first cell was broken after the build and the second during it. Both must be open, which
    // shows that a death that raised no event was recorded all the same.
    for (engine::Vec3Int open : {engine::Vec3Int{7, 3, 0}, engine::Vec3Int{0, 2, 0}}) {
        EXPECT_FALSE(again->TryGetBlock(open, b, false));
        EXPECT_FALSE(decoration->HasTile(open));
        EXPECT_FALSE(world->HasTile(open));
    }
    // The neighbour of a broken cell is still there, so the rebuild clears just the cells that the
    // model calls open.
    EXPECT_TRUE(again->TryGetBlock({7, 4, 0}, b, true));
    again->Dispose();
}

// The model has unbreakable cells, voids and rooms, so the build has several kinds of work to pass
// through before the branch is disposed.
TEST_F(BranchTest, ABranchDisposedMidBuildPlacesNothingMoreAndLeavesNoObject)
{
    auto meta = Model(30, 30, 4, 5);
    for (int x = 10; x < 14; ++x)
        meta.Blocks.Set(x, 10, 1);
    // Three rooms with two background objects each leave work to do after the first object
    // appears. The build is then still unfinished when Dispose is called.
    meta.Rooms.resize(3);
    meta.Zones.resize(1);
    for (int y = 12; y < 18; ++y)
        meta.Zones[0].Voids.Positions.push_back({15, y});
    auto branch = Branch(meta);
    auto build = branch->Init({});
    // Into the decorations: every cell, voids and the cover are done, one wait a frame.
    int frames = 0;
    while (branch->GeneratedBackground().empty() && frames++ < 2000)
        Frames(1);
    ASSERT_FALSE(branch->GeneratedBackground().empty());
    ASSERT_FALSE(build.IsCompleted());
    branch->Dispose();
    const size_t children = background->Owner().Children().size();
    // Counted after Dispose, since it may leave tiles on the shared maps. What matters is that the
    // sum does not change while the interrupted build gets frames to run in.
    const int tiles = decoration->TileCount() + background->TileCount() + world->TileCount();
    Frames(20);
    // No stop was requested here, so the build has to notice the disposal by itself and end
    // without a fault.
    EXPECT_TRUE(build.IsCompleted());
    EXPECT_FALSE(build.IsFaulted());
    EXPECT_FALSE(branch->IsInit());
    EXPECT_TRUE(branch->Blocks().empty());
    EXPECT_EQ(decoration->TileCount() + background->TileCount() + world->TileCount(), tiles);
    EXPECT_LE(background->Owner().Children().size(), children);
    // A destroyed object may stay in its parent's list until a later frame clears it. Here it is
    // enough that each child is marked as destroyed; the list itself must be empty one frame
    // later.
    for (const engine::SceneObject* child : background->Owner().Children())
        EXPECT_TRUE(child->IsDestroyed()) << child->Name();
    for (const engine::SceneObject* child : decoration->Owner().Children())
        EXPECT_TRUE(child->IsDestroyed()) << child->Name();
    Frames(1);
    EXPECT_TRUE(background->Owner().Children().empty());
}

} // namespace
} // namespace durnhold

namespace durnhold {
namespace {

// The branch has no hero and no block has been broken, so nothing is revealed beforehand and any
// visible block comes from the key.
TEST_F(BranchTest, TheDevelopersKeyRevealsEveryBlockOnlyInADevelopmentBuild)
{
    auto meta = Model(8, 8, 4, 3);
    BuildPacing::SetBudget(1.0);
    auto branch = Branch(meta);
    auto build = branch->Init({});
    ASSERT_TRUE(build.IsCompleted());
    auto& input = engine::input::InputSystem::Main();
    engine::input::InputDevice& keyboard = input.AddDevice(engine::input::DeviceLayout::Keyboard, "Keyboard");
    const bool wasDevelopment = engine::BuildInfo::IsDevelopmentBuild();
    auto revealed = [&] {
        return std::count_if(branch->Blocks().begin(), branch->Blocks().end(), [](const auto& b) { return b.second->IsVisible(); });
    };
    // The ordinary build comes first, so its expected count of zero cannot be spoiled by blocks
    // that the key has already shown.
    for (const bool development : {false, true}) {
        SCOPED_TRACE(development);
        engine::BuildInfo::SetDevelopmentBuild(development);
        input.QueueValue(keyboard.Id(), SDL_SCANCODE_F12, {1.0f, 0.0f});
        input.Update();
        branch->Tick();
        EXPECT_EQ(revealed(), development ? static_cast<long>(branch->Blocks().size()) : 0L);
        // The key is released and a tick is run, so that the next round begins with a new press
        // and not with a key still held down.
        input.QueueValue(keyboard.Id(), SDL_SCANCODE_F12, {0.0f, 0.0f});
        input.Update();
        branch->Tick();
    }
    // The build flag and the input system are shared by the whole process, so the flag is restored
    // and the keyboard removed before other tests run.
    engine::BuildInfo::SetDevelopmentBuild(wasDevelopment);
    input.RemoveDevice(keyboard.Id());
    branch->Dispose();
}

} // namespace
} // namespace durnhold
