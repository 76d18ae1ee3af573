// A night survived, end to end, on a copy of the content whose days last 20 s (a shipped day lasts minutes):
// a profile that bought the tesla coil's first tier starts a run from the menu; its night comes, the seated
// hero aims the turret at the wall's foot and holds the trigger, the tesla coil is fired from the ability bar,
// the wave's enemies die to them, and the next day begins with the Spider standing. The save file and the
// preferences file keep the profile's tesla coil and the enemies counted.
//
// Shortened: the tesla coil lies past the relic shop's first cards, so the profile is given its first tier in
// the first start, as the shop would record it, and saved by the game's quit; the purchase itself is the
// Dust shop scenario's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/achievements/EmptySdk.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/time/TimeEntity.h"
#include "game/enemies/FoeEntity.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/health/HealthEntity.h"
#include "tests/support/ScenarioRun.h"

namespace {

constexpr const char* TeslaRecord = "relic-tesla-coil:1";

TEST(NightDefenceScenario, TheTurretAndTheTeslaCoilSeeTheFirstNightThroughAndTheNextDayBegins)
{
    testsupport::Scenario scenario;
    testsupport::EditContent(scenario.ContentFile("Settings/TimeSettings.json"), "\"TimeDayInSeconds\": *[0-9.]+",
                             "\"TimeDayInSeconds\": 20");
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(scenario.Content(), scenario.Options(testsupport::MenuToRunScript()));
        game.Boot();
        ASSERT_TRUE(testsupport::RunUntilTheRunIsUp(game, log));
        auto& profiles = game.Resolve<durnhold::ProfileEntityContainer>();
        ASSERT_NE(profiles.ChooseEntity, nullptr);
        profiles.ChooseEntity->BoughtRelics.push_back(TeslaRecord);
        testsupport::QuitAsTheProgramDoes(game);
    }
    engine::input::InputSystem::Main().Reset();
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(scenario.Content(), scenario.Options(testsupport::ScenarioScript("night-defence.input")));
        game.Boot();
        ASSERT_TRUE(testsupport::RunUntilTheRunIsUp(game, log));
        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        auto& foe = run->Context()->Resolve<durnhold::FoeEntity>();
        auto& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
        auto& time = game.Resolve<durnhold::TimeEntity>();
        ASSERT_FLOAT_EQ(time.TimeDayInSeconds(), 20.0f);
        ASSERT_NE(spider.Health(), nullptr);
        const int day = time.DayProgress();
        int daysStarted = 0;
        const auto connection = time.OnDayStarted.AddScoped([&] { ++daysStarted; });

        ASSERT_TRUE(game.RunUntil([&] { return foe.WaveSpawned(); }, 1500)) << "nightfall";
        EXPECT_TRUE(time.IsNight());
        int strikeFrames = 0; // frames with a tesla link drawn
        const bool ended = game.RunUntil(
            [&] {
                strikeFrames += run->Find("TeslaStrike") != nullptr ? 1 : 0;
                return daysStarted > 0;
            },
            60 * 50);
        std::cout << "night over at frame " << engine::Time::FrameCount() << ", enemies left " << foe.EnemyEntities().size()
                  << ", hull " << spider.Health()->Current() << "\n";
        ASSERT_TRUE(ended) << "the next day began";
        EXPECT_FALSE(time.IsNight());
        EXPECT_EQ(time.DayProgress(), day + 1);
        EXPECT_TRUE(spider.Health()->IsAlive()) << "the Spider stands";
        EXPECT_GT(log->CountContaining("Audio (recorded): \"TurretShot\" starts"), 0u) << "the turret fired";
        EXPECT_GT(strikeFrames, 0) << "the tesla coil struck";
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
        testsupport::QuitAsTheProgramDoes(game);
    }
    const auto saved = scenario.SavedProfile("01");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(std::count(saved->BoughtRelics.begin(), saved->BoughtRelics.end(), std::string(TeslaRecord)), 1);
    const std::string preferences = testsupport::ReadFileText(scenario.Data() / engine::PreferenceStore::FileName);
    EXPECT_NE(preferences.find(std::string(durnhold::EmptySdk::PrefixStat) + "EnemyDefeated"), std::string::npos);
}

} // namespace
