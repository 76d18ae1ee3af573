// A player's first night, headless, on a copy of the game's content whose days last 20 s: from the menu into a
// run as a new player does, the day ends, the night's enemies appear at the Spider's markers, walk and fly to
// its waypoints and hurt it; once the last of them is gone (walkers are killed as the hero would kill them,
// the lander blows itself up) the next day begins, and the preferences count every enemy defeated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/app/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/achievements/EmptySdk.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/time/TimeEntity.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/waves/EnemyWaveSettings.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitView.h"
#include "game/units/health/HealthActions.h"
#include "game/units/health/HealthEntity.h"
#include "game/units/points/Waypoint.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

const std::string NightWaveScript = DURNHOLD_SOURCE_DIR "/tests/app/scripts/night-wave.input";

void Replace(const std::filesystem::path& file, const std::string& pattern, const std::string& with)
{
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::ofstream(file, std::ios::trunc) << std::regex_replace(text, std::regex(pattern), with);
}

// The content copy with 20 s days, so the first night falls after a few hundred frames.
std::filesystem::path ShortDayContent(const testsupport::TempDir& dir)
{
    const std::filesystem::path content = testsupport::CopyGameContent(dir);
    Replace(content / "Settings" / "TimeSettings.json", "\"TimeDayInSeconds\": *[0-9.]+", "\"TimeDayInSeconds\": 20");
    return content;
}

// An enemy's identity across the night: its view's handle, never reused (unit addresses are).
std::uint64_t IdentityOf(const durnhold::UnitEntity& unit)
{
    const engine::ObjectHandle handle = engine::Ref<durnhold::UnitView>(unit.View()).Handle();
    return (std::uint64_t{handle.slot} << 32) | handle.generation;
}

float NearestWaypoint(const durnhold::FoeEntity& foe, engine::Vec2 at)
{
    float best = std::numeric_limits<float>::max();
    for (const engine::Ref<durnhold::Waypoint>& point : foe.Waypoints())
        if (const durnhold::Waypoint* live = point.Get())
            best = std::min(best, (live->Owner().Position() - at).Length());
    return best;
}

TEST(NightWave, TheFirstNightsEnemiesReachTheSpiderHurtItDieAndTheNextDayBegins)
{
    testsupport::TempDir dir;
    const std::filesystem::path content = ShortDayContent(dir);
    const std::filesystem::path data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    engine::DataFolder::SetPath(data);
    engine::input::InputSystem::Main().Reset();
    const auto picture = std::filesystem::temp_directory_path() / "durnhold-night-wave.png";
    std::filesystem::remove(picture);
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(content, [&](engine::AppOptions& options) {
            options.inputScript = NightWaveScript;
            options.screenshot = (dir.Path() / "unused.png").string(); // the software surface, for the picture below
        });
        game.App().SetSkipDraw(true); // the software surface draws only the picture's frame
        game.Boot();
        ASSERT_TRUE(game.RunUntil([&] { return log->Count("Scene switch to Game completed") > 0; }, 900)) << "the run came up";
        ASSERT_TRUE(game.RunUntil([&] { return game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 3000));
        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        auto& foe = run->Context()->Resolve<durnhold::FoeEntity>();
        auto& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
        auto& time = game.Resolve<durnhold::TimeEntity>();
        ASSERT_FLOAT_EQ(time.TimeDayInSeconds(), 20.0f);
        ASSERT_EQ(foe.Waypoints().size(), 2u) << "the Spider's front and top";
        ASSERT_NE(foe.WaveSettings(), nullptr);
        EXPECT_EQ(foe.WaveSettings()->AssetPath(), "Enemies/Waves/HardWaves") << "the new profile's difficulty";
        ASSERT_NE(spider.Health(), nullptr);
        const float hull = spider.Health()->Current();
        const int day = time.DayProgress();

        // Nightfall: the first enemies appear at the Spider's markers.
        ASSERT_TRUE(game.RunUntil([&] { return foe.WaveSpawned(); }, 1500)) << "the night's wave began";
        EXPECT_EQ(time.DayProgress(), day + 1) << "the day ended";
        game.Frames(1);
        EXPECT_TRUE(log->Contains("Audio (recorded): \"BattleTheme\" starts")) << "to the battle theme";
        EXPECT_FALSE(foe.EnemyEntities().empty());

        // The walkers stop at the Spider's side and bite; the lander drops on its top. A walker is killed after
        // two seconds there, time for its bites; the wave's later groups come and go the same way.
        std::set<std::uint64_t> seen;
        std::map<std::uint64_t, int> framesThere; // by enemy, from its arrival at a waypoint
        bool shot = false;
        bool drawing = false; // the software surface draws only the frame of the picture
        int killed = 0;
        const bool ended = game.RunUntil(
            [&] {
                int there = 0;
                for (const auto& unit : foe.EnemyEntities()) {
                    const std::uint64_t id = IdentityOf(*unit);
                    seen.insert(id);
                    if (framesThere.contains(id) || NearestWaypoint(foe, unit->Position()) < 0.8f)
                        there += ++framesThere[id] > 0 && !unit->IsDead() ? 1 : 0;
                }
                if (!shot && drawing) {
                    shot = game.App().Render().SavePng(picture.string());
                    std::cout << "the Spider under attack: " << picture.string() << "\n";
                    game.App().SetSkipDraw(true);
                } else if (!shot && there >= 1 && foe.EnemyEntities().size() >= 2 && spider.Health()->Current() < hull) {
                    drawing = true;
                    game.App().SetSkipDraw(false);
                }
                for (const auto& unit : foe.EnemyEntities())
                    if (const auto it = framesThere.find(IdentityOf(*unit)); it != framesThere.end() && it->second > 100 && !unit->IsDead()) {
                        durnhold::HealthActions::Kill(nullptr, unit.get(), unit->Position());
                        ++killed;
                        break; // the list changes under the kill
                    }
                return !foe.WaveSpawned();
            },
            60 * 50);
        ASSERT_TRUE(ended) << "the night ended; enemies left: " << foe.EnemyEntities().size();
        EXPECT_TRUE(shot) << "a picture of the fight";
        EXPECT_GE(seen.size(), 3u) << "the night's groups";
        EXPECT_EQ(framesThere.size(), seen.size()) << "every enemy reached a waypoint of the Spider";
        EXPECT_LT(spider.Health()->Current(), hull) << "the Spider was hurt";
        EXPECT_GT(killed, 0);
        EXPECT_FALSE(time.IsNight()) << "the next day began";
        EXPECT_EQ(foe.DamageTier(), 0);

        const std::string key = std::string(durnhold::EmptySdk::PrefixStat) + "EnemyDefeated";
        EXPECT_EQ(engine::PreferenceStore::Main().GetInt(key), static_cast<int>(seen.size())) << "each enemy counted once";
        EXPECT_EQ(log->Count("Can't get waypoint position"), 0u);
        EXPECT_FALSE(log->Contains("Can't get waypoint position"));
        EXPECT_FALSE(log->Contains("Can't spawn enemy"));
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
        game.Frames(30);
    }
    // The statistic reached the preferences file too.
    std::ifstream preferences(data / engine::PreferenceStore::FileName);
    const std::string stored((std::istreambuf_iterator<char>(preferences)), std::istreambuf_iterator<char>());
    EXPECT_NE(stored.find("EnemyDefeated"), std::string::npos);
    engine::input::InputSystem::Main().Reset();
}

// A difficulty table without the Normal waves, and a run without a chosen profile, which plays Normal: the night
// says which field lacks them, makes no enemy, and the next day begins instead of a night without end.
TEST(NightWave, ANightWithoutWavesSaysWhereTheyAreMissingAndTheNextDayBegins)
{
    testsupport::TempDir dir;
    const std::filesystem::path content = ShortDayContent(dir);
    Replace(content / "Settings" / "DifficultyContainer.json", "\"Enemies/Waves/NormalWaves\"", "null");
    engine::DataFolder::SetPath(dir.Path());
    engine::input::InputSystem::Main().Reset();
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(content);
    game.Boot();
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Menu"; }, 1200));
    game.Resolve<durnhold::LoadSceneEntity>().LoadSceneAsync("Game", true);
    ASSERT_TRUE(game.RunUntil([&] { return game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 60 * 60 * 5));
    auto& foe = game.Scenes().Find("Game")->Context()->Resolve<durnhold::FoeEntity>();
    auto& time = game.Resolve<durnhold::TimeEntity>();
    EXPECT_EQ(foe.CurrentDifficulty(), durnhold::Difficulty::Normal);
    EXPECT_EQ(foe.WaveSettings(), nullptr);
    int days = 0;
    const auto connection = time.OnDayStarted.AddScoped([&] { ++days; });
    ASSERT_TRUE(game.RunUntil([&] { return days > 0; }, 60 * 30)) << "the day after the night";
    EXPECT_EQ(log->Count("Settings/DifficultyContainer: field 'DifficultiesDatas[0].Data.WaveSettings': missing or not enemy wave "
                         "settings for Normal, there is no night wave for day 0"),
              1u);
    EXPECT_FALSE(foe.HasEnemy());
    EXPECT_FALSE(foe.WaveSpawned());
    EXPECT_FALSE(time.IsNight());
    game.Frames(60);
    EXPECT_EQ(days, 1) << "once";
    engine::input::InputSystem::Main().Reset();
}

// Back to the menu in the middle of a fight: walkers biting, one dying in its death run, the wave's removal wait
// and its distance watcher pending; the game scene goes with its roster, and nothing it started runs on into
// it (the address sanitizer build checks the memory).
TEST(NightWave, LeavingTheRunMidWaveEndsEverythingTheRosterStarted)
{
    testsupport::TempDir dir;
    engine::DataFolder::SetPath(dir.Path());
    engine::input::InputSystem::Main().Reset();
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content");
    game.Boot();
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Menu"; }, 1200));
    auto& switcher = game.Resolve<durnhold::LoadSceneEntity>();
    switcher.LoadSceneAsync("Game", true);
    ASSERT_TRUE(game.RunUntil([&] { return game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 60 * 60 * 5));
    engine::Scene* run = game.Scenes().Find("Game");
    ASSERT_NE(run, nullptr);
    auto& foe = run->Context()->Resolve<durnhold::FoeEntity>();
    auto& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
    auto* crawler = game.Game().Assets()->Load<durnhold::EnemyDescription>("Enemies/Crawler");
    ASSERT_NE(crawler, nullptr);
    const engine::Vec2 at = spider.Position();
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(foe.CreateEnemy(crawler, {at.x - 3.0f - static_cast<float>(i), at.y + 0.5f}, {}, nullptr), nullptr);
    const float hull = spider.Health()->Current();
    ASSERT_TRUE(game.RunUntil([&] { return spider.Health()->Current() < hull; }, 600)) << "the walkers bite";
    foe.SetAwaitedSpawnWaveTime(3.0f);
    durnhold::UnitEntity& first = *foe.EnemyEntities().front();
    durnhold::HealthActions::Kill(nullptr, &first, first.Position());
    game.Frames(3);
    ASSERT_TRUE(foe.WaveSpawned());

    bool left = false;
    const auto connection = switcher.LoadingCompleted.AddScoped([&] { left = true; });
    switcher.LoadSceneAsync("Menu", false);
    ASSERT_TRUE(game.RunUntil([&] { return left; }, 60 * 60));
    EXPECT_EQ(game.Scenes().Find("Game"), nullptr) << "the run's scene is gone";
    game.Frames(300); // past every wait the roster had started
    EXPECT_EQ(game.ActiveName(), "Menu");
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    engine::input::InputSystem::Main().Reset();
}

} // namespace
