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
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/app/Application.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/achievements/EmptySdk.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/time/TimeEntity.h"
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

// The content copy with 20 s days, so the first night falls after a few hundred frames.
std::filesystem::path ShortDayContent(const testsupport::TempDir& dir)
{
    const std::filesystem::path content = testsupport::CopyGameContent(dir);
    const std::filesystem::path settings = content / "Settings" / "TimeSettings.json";
    std::ifstream in(settings);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    text = std::regex_replace(text, std::regex("\"TimeDayInSeconds\": *[0-9.]+"), "\"TimeDayInSeconds\": 20");
    std::ofstream(settings, std::ios::trunc) << text;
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
        EXPECT_FALSE(foe.EnemyEntities().empty());

        // The walkers stop at the Spider's side and bite; the lander drops on its top. Walkers that got there
        // are killed once the hull is hurt; the wave's later groups come and go the same way.
        std::set<std::uint64_t> seen, arrived;
        bool shot = false;
        int killed = 0;
        const bool ended = game.RunUntil(
            [&] {
                for (const auto& unit : foe.EnemyEntities()) {
                    seen.insert(IdentityOf(*unit));
                    if (NearestWaypoint(foe, unit->Position()) < 0.8f)
                        arrived.insert(IdentityOf(*unit));
                }
                const bool hurt = spider.Health()->Current() < hull;
                if (!shot && hurt && foe.EnemyEntities().size() >= 2) {
                    shot = game.App().Render().SavePng(picture.string());
                    std::cout << "the Spider under attack: " << picture.string() << "\n";
                }
                if (hurt)
                    for (const auto& unit : foe.EnemyEntities())
                        if (!unit->IsDead() && arrived.contains(IdentityOf(*unit)) && unit->Health() && unit->Health()->Current() > 0) {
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
        EXPECT_EQ(arrived.size(), seen.size()) << "every enemy reached a waypoint of the Spider";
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

} // namespace
