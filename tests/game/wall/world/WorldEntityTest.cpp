/*
 * Runs the world service from generating the wall to shutting it down, mostly on the game's own
 * world description, with two descriptions that must fail. The fixture moves the data folder to a
 * temporary one and resets the process-wide state around each test, as profiles, preferences and
 * statistics would otherwise carry over. Init reports its result through callbacks some frames
 * later, so the tests count `ready` and `failed` and step frames until one of them rises. The item
 * lookups need no started service and work directly on the list of level resources.
 */
#include "game/wall/world/WorldEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/contacts/Trigger.h"
#include "game/core/preferences/PreferencesDefaultStrategy.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/FileSettings.h"
#include "game/core/save/Saver.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/tier/TierEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"
#include "game/worldgen/settings/WorldDescription.h"
#include "tests/game/core/save/PersistenceTestSupport.h"
#include "tests/game/wall/WallFixture.h"

namespace durnhold {
namespace {

class WorldEntityTest : public walltest::WallFixture {
protected:
    WorldEntityTest() : m_Folder(testing::MakeTempFolder("world"))
    {
        // The old path is remembered before it is replaced, and the new folder is in place before
        // the state is reset and the preferences are initialised.
        m_Previous = engine::DataFolder::Path();
        engine::DataFolder::SetPath(m_Folder);
        testing::ResetProcessState();
        PreferencesDefaultStrategy::Init();
    }
    ~WorldEntityTest() override
    {
        // The service goes first, while the temporary folder and the process state it ran with are
        // still there. Only then is the state reset, the old path restored and the folder deleted.
        service.reset();
        testing::ResetProcessState();
        engine::DataFolder::SetPath(m_Previous); // this process's own folder, not the working directory
        std::error_code ec;
        // The overload with an error code reports a failed removal without throwing, which matters
        // because an exception leaving a destructor ends the program.
        std::filesystem::remove_all(m_Folder, ec);
    }

    WorldEntity& Make(WorldDescription& description)
    {
        service = std::make_unique<WorldEntity>(description, nullptr, player, factory, slots);
        return *service;
    }
    // Starts the service and steps frames until it reported ready or gave up.
    int Start()
    {
        // A failure is noticed only if the test has added a handler to OnGenerationFailed that
        // raises `failed`. Without one, a start that fails keeps stepping until RunUntil reaches
        // its limit.
        service->Init([&] { ++ready; });
        RunUntil([&] { return ready > 0 || failed > 0; }, 20000);
        return ready;
    }

    FileSettings settings;
    ProfileEntity::Factory profiles;
    Saver saver{&settings};
    ProfileEntityContainer slots{profiles, saver};
    walltest::StandInPlayer player;
    std::unique_ptr<WorldEntity> service;
    int ready = 0;
    int failed = 0;

private:
    std::filesystem::path m_Previous;
    std::filesystem::path m_Folder;
};

TEST_F(WorldEntityTest, WithoutAChosenProfileTheWallIsGeneratedForATemporaryOneAndTheServiceIsReady)
{
    ASSERT_NE(world, nullptr);
    engine::ScopedCapture log;
    WorldEntity& w = Make(*world);
    EXPECT_EQ(player.world, &w) << "the hero's abilities get the world service";
    std::vector<std::string> order;
    w.Wall()->OnWallCreated.Add([&] { order.push_back("wall created"); });
    // Init is called directly because Start's own callback only counts, and here the order of the
    // two announcements has to be recorded.
    w.Init([&] {
        order.push_back("ready");
        ++ready;
    });
    ASSERT_TRUE(RunUntil([&] { return ready > 0; }, 20000));
    EXPECT_EQ(order, (std::vector<std::string>{"wall created", "ready"})) << "the wall is announced while the run is not yet up";
    EXPECT_TRUE(w.IsInited());
    ASSERT_NE(w.Metadata(), nullptr);
    EXPECT_NE(w.CurrentBranch(), nullptr);
    EXPECT_EQ(w.Wall()->CurrentTier()->Tier().Name, "Hub");
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    for (const auto& slot : slots.Profiles())
        EXPECT_EQ(slot, nullptr) << "the temporary profile is never stored";

    // Deinit, then the container's Dispose: no tier, no handler left on the lines, nothing raised.
    Trigger* up = w.Wall()->TierUpLine();
    // Both lines are fetched before the shutdown, because their handler lists are read after the
    // service has been disposed.
    Trigger* down = w.Wall()->TierDownLine();
    int changes = 0;
    // Added only after the start, so it counts nothing but changes raised by Deinit or Dispose, of
    // which there must be none.
    w.Wall()->OnChangeTier.Add([&](TierEntity&, TierEntity&) { ++changes; });
    w.Deinit([] {});
    EXPECT_FALSE(w.IsInited());
    EXPECT_EQ(w.CurrentBranch(), nullptr);
    w.Dispose();
    EXPECT_TRUE(w.Wall()->Tiers().empty());
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(up->HandlerExit().empty());
    EXPECT_TRUE(down->HandlerExit().empty());
    EXPECT_EQ(changes, 0);
}

TEST_F(WorldEntityTest, AWallThatCannotBeGeneratedIsReportedAndTheRunDoesNotComeUp)
{
    WorldDescription empty; // no tier spans row 0
    WorldEntity& w = Make(empty);
    engine::ScopedCapture log;
    w.OnGenerationFailed.Add([&] { ++failed; });
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(w.IsInited());
    EXPECT_TRUE(log->Contains("[WorldEntity] The wall could not be generated, the run does not start"));
}

TEST_F(WorldEntityTest, AStartingTierThatCannotBeBuiltFailsTheRunAsAFailedGenerationWould)
{
    WorldDescription broken; // the game's wall without its tier-change line
    // The description is copied field by field and TierChangeLine is left out. Generation still
    // has its tiers and succeeds, and the run fails only when the starting tier is built.
    broken.Tiers = world->Tiers;
    broken.DistanceToHubForGenerationWallBlock = world->DistanceToHubForGenerationWallBlock;
    broken.TransparentTile = world->TransparentTile;
    WorldEntity& w = Make(broken);
    engine::ScopedCapture log;
    w.OnGenerationFailed.Add([&] { ++failed; });
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(w.IsInited());
    // Exactly one error shows that the failed build is reported once and not a second time as a
    // failed generation.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 1u);
    EXPECT_TRUE(log->Contains("[WorldEntity] The starting tier Hub could not be built, the run does not start"));
}

TEST_F(WorldEntityTest, AHeroFoundLateReachesEveryTier)
{
    // The service is created here and not through Make, which would hand it the fixture's player,
    // who already has a hero.
    walltest::StandInPlayer late(/*withHero*/ false);
    service = std::make_unique<WorldEntity>(*world, nullptr, late, factory, slots);
    service->Init([&] { ++ready; });
    ASSERT_TRUE(RunUntil([&] { return ready > 0; }, 20000));
    for (const auto& tier : service->Wall()->Tiers())
        EXPECT_EQ(tier->Character(), nullptr);
    late.MakeHero();
    Frames(2);
    ASSERT_EQ(service->Wall()->Character(), late.HeroEntity());
    for (const auto& tier : service->Wall()->Tiers())
        EXPECT_EQ(tier->Character(), late.HeroEntity()) << tier->Tier().Name;
    // Ends the run while `late` still exists. The service is a fixture member and is destroyed
    // only after this local is gone.
    service->Deinit([] {});
}

TEST_F(WorldEntityTest, TheLookupsFindTheEarliestItemAtItsExactPlace)
{
    WorldEntity& w = Make(*world);
    const auto* coil = assets->Load<DraggingRelicDescription>("World/Relics/VacuumCoil");
    const auto* boots = assets->Load<DraggingRelicDescription>("World/Relics/DashBoots");
    ASSERT_TRUE(coil && boots);
    EXPECT_EQ(w.GetItemPosition(coil), WorldEntity::MissingItemPosition) << "an empty list";
    // Both items share one description, so looking it up has two matches, and the one added first
    // must win: (3, 4) and not (7, 8).
    for (engine::Vec2 at : {engine::Vec2{3.0f, 4.0f}, engine::Vec2{7.0f, 8.0f}}) {
        auto item = std::make_shared<ResourceEntity>(coil, &factory);
        item->Generate({at.x, at.y, 0.0f});
        w.LevelResources().push_back(item);
    }
    EXPECT_EQ(w.GetItemPosition(coil), (engine::Vec2{3.0f, 4.0f})) << "the earlier of two";
    EXPECT_EQ(w.GetItemPosition(boots), WorldEntity::MissingItemPosition);
    EXPECT_EQ(w.GetRelic(nullptr), nullptr);
    EXPECT_EQ(w.GetResourceAtPosition({7.0f, 8.0f}), w.LevelResources()[1].get());
    // Positions are compared exactly, without a tolerance: 7.001 instead of 7 already finds
    // nothing, and the same holds for y.
    EXPECT_EQ(w.GetResourceAtPosition({7.001f, 8.0f}), nullptr) << "a thousandth off";
    EXPECT_EQ(w.GetResourceAtPosition({7.0f, 7.999f}), nullptr);
}

TEST_F(WorldEntityTest, EveryTierChangeCountsTheCloudStatisticAndTheStartDoesNot)
{
    ASSERT_NE(world->StatClouds, nullptr);
    ASSERT_NE(SdkController::Instance(), nullptr);
    // The statistic may already hold a count from before, so the test compares with this value and
    // not with zero.
    const int before = SdkController::StatGet(world->StatClouds);
    WorldEntity& w = Make(*world);
    ASSERT_EQ(Start(), 1);
    EXPECT_EQ(SdkController::StatGet(world->StatClouds), before) << "the start is no change";
    const int hub = w.Wall()->CurrentTier()->TierIndex();
    // The hub's index is read from the wall, so the test does not depend on how many tiers lie
    // below it.
    w.Wall()->CurrentTier()->OnChangeTierIndex.Raise(hub, hub + 1, {0.5f, 0.0f, 0.0f});
    Frames(1);
    // CurrentTier is asked again because the first change has replaced the tier, and the event
    // must come from the one that is current now.
    w.Wall()->CurrentTier()->OnChangeTierIndex.Raise(hub + 1, hub, {0.5f, 0.0f, 0.0f});
    Frames(1);
    // One change up and one back down add 2, so both directions count.
    EXPECT_EQ(SdkController::StatGet(world->StatClouds), before + 2);
    w.Deinit([] {});
}

} // namespace
} // namespace durnhold
