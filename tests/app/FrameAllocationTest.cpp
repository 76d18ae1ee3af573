// Once a scene is up, a frame of the whole game allocates nothing on the heap: in the menu and in a run.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/DurnholdGame.h"
#include "tests/support/TempDir.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "tests/support/AllocationCounter.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputCallbackContext.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/spider/machine/SpiderEntity.h"
#include "tests/support/MobileSwitch.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthEntity.h"
#include "game/units/points/Waypoint.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/tier/TierEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace {

class FrameAllocationTest : public ::testing::Test {
protected:
    static constexpr int MaxFramesToARun = 60 * 60 * 5; // five minutes of play
    FrameAllocationTest() : app(Options())
    {
        engine::DataFolder::SetPath(data.Path()); // preferences and saves of this run only
        app.Start();
        game.Boot(app);
    }
    ~FrameAllocationTest() override
    {
        game.Shutdown(app);
        app.Stop();
    }

    static engine::AppOptions Options()
    {
        engine::AppOptions options;
        options.headless = true;
        options.contentDir = DURNHOLD_SOURCE_DIR "/content";
        return options;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            app.RunFrame();
    }

    // Heap allocations over a number of frames, after the same number of frames to settle.
    unsigned long long SteadyAllocations(int frames)
    {
        Frames(frames);
        const testsupport::AllocationWindow window;
        Frames(frames);
        return window.Count();
    }

    // Runs until the boot scene has moved on to the menu.
    void ReachMenu()
    {
        for (int i = 0; i < 1200 && !(app.Scenes().Active() && app.Scenes().Active()->Name() == "Menu"); ++i)
            app.RunFrame();
    }

    // Switches into a run and waits until it is up, its whole starting tier built, however many frames that
    // takes (the guard only keeps a broken run from hanging the suite); none if it never came up.
    engine::Scene* OpenRun()
    {
        auto& switcher = game.ProjectContainer()->Resolve<durnhold::LoadSceneEntity>();
        bool completed = false;
        const auto connection = switcher.LoadingCompleted.AddScoped([&] { completed = true; });
        switcher.LoadSceneAsync("Game", true);
        for (int i = 0; i < MaxFramesToARun && !completed; ++i)
            app.RunFrame();
        return completed ? app.Scenes().Find("Game") : nullptr;
    }

    testsupport::TempDir data;
    engine::Application app;
    durnhold::DurnholdGame game;
};

TEST_F(FrameAllocationTest, TheMenuAndARunAllocateNothingPerFrame)
{
    ReachMenu();
    ASSERT_EQ(app.Scenes().Active()->Name(), "Menu") << "the boot scene moves on to the menu";
    EXPECT_EQ(SteadyAllocations(300), 0u) << "in the menu, its window shown";

    ASSERT_NE(OpenRun(), nullptr);
    EXPECT_EQ(SteadyAllocations(300), 0u) << "in a run";
}

TEST_F(FrameAllocationTest, ARunWithTheAimStickHeldInTheTouchModeAllocatesNothingPerFrame)
{
    testsupport::MobileSwitch phone(true);
    ReachMenu();
    ASSERT_NE(OpenRun(), nullptr);

    durnhold::InputModeUtil::MatchInputMode(engine::input::InputCallbackContext{});
    ASSERT_EQ(durnhold::InputModeUtil::CurrentInputMode(), durnhold::InputMode::Touch);
    auto& input = engine::input::InputSystem::Main();
    input.AddDevice(engine::input::DeviceLayout::Gamepad, "Scripted Gamepad");
    const auto stick = engine::input::InputControlPath::Parse("<Gamepad>/rightStick");
    ASSERT_TRUE(stick);
    ASSERT_TRUE(input.QueueValue(*stick, {0.7f, 0.3f}));
    EXPECT_EQ(SteadyAllocations(300), 0u) << "the cursor moving and shown, the stick pushing the drill and the turret";
    durnhold::InputModeUtil::Reset();
}

// The wall is drawn around the hero as they go: walking it draws rows into new chunks of the tile maps, and
// their renderers and colliders rebuild them, every frame of it without the heap.
TEST_F(FrameAllocationTest, WalkingTheWallOfTheBuiltHubAllocatesNothingPerFrame)
{
    ReachMenu();
    engine::Scene* run = OpenRun();
    ASSERT_NE(run, nullptr);
    durnhold::IUnitEntity* hero = run->Context()->Resolve<durnhold::PlayerEntity>().HeroEntity();
    ASSERT_NE(hero, nullptr);
    const durnhold::WallEntity* wall = run->Context()->Resolve<durnhold::WorldEntity>().Wall();
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->CurrentTier()->Tier().Name, "Hub");

    constexpr int WalkFrames = 600;
    constexpr float Step = 3.0f / 60.0f; // walking speed, units per frame
    hero->SetPosition({-2.0f, 0.0f});
    Frames(30); // the rows around the start are drawn once
    const testsupport::AllocationWindow window;
    for (int frame = 1; frame <= WalkFrames; ++frame) {
        hero->SetPosition({-2.0f, static_cast<float>(frame) * Step});
        app.RunFrame();
    }
    EXPECT_EQ(window.Count(), 0u) << "over " << WalkFrames << " frames of walking, " << WalkFrames * Step << " rows up the wall";
    EXPECT_EQ(wall->CurrentTier()->Tier().Name, "Hub") << "the walk stays in the hub";
}

TEST_F(FrameAllocationTest, ARunWithTheSpiderWalkingAllocatesNothingPerFrame)
{
    ReachMenu();
    engine::Scene* run = OpenRun();
    ASSERT_NE(run, nullptr);
    auto& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
    const float start = spider.Position().y;

    // Up and down by the entrance, a key held at a time, step after step: the hero rides along and the wall
    // around it stays as built.
    auto& input = engine::input::InputSystem::Main();
    if (!input.FirstDevice(engine::input::DeviceLayout::Keyboard))
        input.AddDevice(engine::input::DeviceLayout::Keyboard, "Scripted Keyboard");
    const auto up = engine::input::InputControlPath::Parse("<Keyboard>/w");
    const auto down = engine::input::InputControlPath::Parse("<Keyboard>/s");
    ASSERT_TRUE(up && down);
    float lowest = start, highest = start;
    auto walk = [&](int rounds) {
        for (int i = 0; i < rounds * 2; ++i) {
            // Back toward the start whichever way the last walk ended, so it never leaves the entrance's range.
            const auto* key = spider.Position().y >= start - 1.0f ? &*down : &*up;
            {
                input.QueueValue(*key, {1.0f, 0.0f});
                for (int f = 0; f < 30; ++f) {
                    app.RunFrame();
                    lowest = std::min(lowest, spider.Position().y);
                    highest = std::max(highest, spider.Position().y);
                }
                input.QueueValue(*key, {0.0f, 0.0f});
                Frames(10);
            }
        }
    };
    walk(4);
    const testsupport::AllocationWindow window;
    walk(4);
    EXPECT_EQ(spider.CurrentStatus(), durnhold::SpiderStatus::CanDocking);
    EXPECT_EQ(window.Count(), 0u) << "the Spider walking step by step";
    EXPECT_LT(lowest, start - 1.0f) << "it walked down";
    EXPECT_GT(highest, lowest + 1.0f) << "and up";
}

// Mid-wave: walkers reach the Spider's side and bite its hull over and over, the roster ticking their steps,
// sweeping for strays and raising the damage tier, all without the heap.
TEST_F(FrameAllocationTest, AFrameInTheMiddleOfAWaveAllocatesNothing)
{
    ReachMenu();
    engine::Scene* run = OpenRun();
    ASSERT_NE(run, nullptr);
    auto& foe = run->Context()->Resolve<durnhold::FoeEntity>();
    auto& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
    auto* crawler = game.Assets()->Load<durnhold::EnemyDescription>("Enemies/Crawler");
    ASSERT_NE(crawler, nullptr);
    engine::Vec2 front = spider.Position();
    for (const engine::Ref<durnhold::Waypoint>& point : foe.Waypoints())
        if (const durnhold::Waypoint* live = point.Get(); live && live->Owner().Name() == "Front")
            front = live->Owner().Position();
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(foe.CreateEnemy(crawler, {front.x - 2.0f - 0.8f * static_cast<float>(i), front.y}, {}, nullptr), nullptr);
    ASSERT_TRUE(foe.WaveSpawned());
    const float hull = spider.Health()->Current();
    Frames(150);
    ASSERT_LT(spider.Health()->Current(), hull) << "the walkers got there and bit";
    const float bitten = spider.Health()->Current();
    EXPECT_EQ(SteadyAllocations(100), 0u) << "three walkers biting the Spider";
    EXPECT_LT(spider.Health()->Current(), bitten) << "and they kept biting";
    EXPECT_EQ(foe.EnemyEntities().size(), 3u);
    EXPECT_GT(spider.Health()->Current(), 0.0f) << "the Spider stood through it";
}

} // namespace
