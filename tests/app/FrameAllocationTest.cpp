// Once a scene is up, a frame of the whole game allocates nothing on the heap: in the menu and in a run, and in
// a night every frame that makes and destroys no object.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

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
#include "tests/support/ScenarioRun.h"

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

// A night as a player meets it, on a copy of the content whose days last 20 s: the rest of the first day, the
// wave and what follows it. The frames that make or destroy an object (an enemy spawned, a shot fired, a death)
// are left out; every other frame allocates nothing, the night's first frame and the first blows of each enemy
// included.
TEST(FrameAllocationNight, EveryFrameOfANightThatMakesAndDestroysNoObjectAllocatesNothing)
{
    testsupport::Scenario scenario;
    testsupport::EditContent(scenario.ContentFile("Settings/TimeSettings.json"), "\"TimeDayInSeconds\": *[0-9.]+",
                             "\"TimeDayInSeconds\": 20");
    testsupport::HeadlessGame game(scenario.Content(), scenario.Options(testsupport::ScenarioScript("night-wave.input")));
    game.Boot();
    {
        engine::ScopedCapture log; // only until the run is up: a capture keeps a copy of every line on the heap
        ASSERT_TRUE(testsupport::RunUntilTheRunIsUp(game, log));
    }
    engine::Scene* run = game.Scenes().Find("Game");
    ASSERT_NE(run, nullptr);
    auto& foe = run->Context()->Resolve<durnhold::FoeEntity>();
    game.Frames(250); // the run's first 5 s

    constexpr int MaxFrames = 60 * 50;
    std::vector<std::pair<int, unsigned long long>> allocating; // quiet frames that allocated, and how much
    allocating.reserve(MaxFrames);
    int quiet = 0, busy = 0;
    bool waveSeen = false;
    for (int frame = 0; frame < MaxFrames && !(waveSeen && !foe.WaveSpawned()); ++frame) {
        const std::uint64_t made = engine::Object::CreatedCount(), destroyed = engine::Object::DestroyedCount();
        const testsupport::AllocationWindow window;
        game.Frames(1);
        const unsigned long long count = window.Count();
        waveSeen = waveSeen || foe.WaveSpawned();
        if (engine::Object::CreatedCount() != made || engine::Object::DestroyedCount() != destroyed) {
            ++busy;
            continue;
        }
        ++quiet;
        if (count > 0)
            allocating.emplace_back(frame, count);
    }
    ASSERT_TRUE(waveSeen) << "the night's wave came";
    EXPECT_GT(busy, 0) << "enemies were made and destroyed";
    EXPECT_GT(quiet, 1000);
    std::string frames;
    for (const auto& [frame, count] : allocating)
        frames += " frame " + std::to_string(frame) + ": " + std::to_string(count) + ";";
    EXPECT_TRUE(allocating.empty()) << allocating.size() << " of " << quiet << " quiet frames allocated:" << frames;
}

} // namespace
