// The boss, headless, on a copy of the game's content whose boss countdowns last 5 s: from the menu into a run
// as a new player does, the countdown runs out and the first phase begins (the body's entrance is logged, the
// boss music plays, the boss wave brings enemies, the band closes); every phase is ended by breaking its pain
// points through the health rule, each counting a defeated boss, until the final countdown leads into the
// finale, whose laser kills the Spider.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/app/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Label.h"
#include "game/core/achievements/EmptySdk.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/boss/BossAttackTentacleView.h"
#include "game/enemies/boss/BossEntity.h"
#include "game/enemies/boss/BossHealthView.h"
#include "game/enemies/boss/PartHealthUnitView.h"
#include "game/enemies/boss/TimerView.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/health/HealthActions.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/AllocationWindow.h"
#include "tests/support/TempDir.h"

namespace {

const std::string BossPhaseScript = DURNHOLD_SOURCE_DIR "/tests/app/scripts/boss-phase.input";

// Every boss countdown of the content copy lasts 5 s.
std::filesystem::path ShortCountdownContent(const testsupport::TempDir& dir)
{
    const std::filesystem::path content = testsupport::CopyGameContent(dir);
    for (const auto& entry : std::filesystem::directory_iterator(content / "Enemies" / "Boss")) {
        std::ifstream in(entry.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        text = std::regex_replace(text, std::regex("\"TimerSeconds\": *[0-9.]+"), "\"TimerSeconds\": 5");
        text = std::regex_replace(text, std::regex("\"TimeLastPhase\": *[0-9.]+"), "\"TimeLastPhase\": 5");
        std::ofstream(entry.path(), std::ios::trunc) << text;
    }
    return content;
}

std::vector<durnhold::PartHealthUnitView*> ShownPainPoints(durnhold::BossEntity& boss)
{
    std::vector<durnhold::PartHealthUnitView*> shown;
    if (durnhold::BossHealthView* body = boss.HealthView())
        for (durnhold::PartHealthUnitView* point : body->PainPoints())
            if (point->IsActiveAndEnabled() && point->HealthInternal.IsAlive())
                shown.push_back(point);
    return shown;
}

TEST(BossPhase, TheCountdownsPhasesAndFinaleOfARunEndWithTheSpidersDeath)
{
    testsupport::TempDir dir;
    const std::filesystem::path content = ShortCountdownContent(dir);
    const std::filesystem::path data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    engine::DataFolder::SetPath(data);
    engine::input::InputSystem::Main().Reset();
    const auto picture = std::filesystem::temp_directory_path() / "durnhold-boss-phase.png";
    std::filesystem::remove(picture);
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(content, [&](engine::AppOptions& options) {
            options.inputScript = BossPhaseScript;
            options.screenshot = (dir.Path() / "unused.png").string(); // the software surface, for the picture below
        });
        game.App().SetSkipDraw(true); // the software surface draws only the picture's frame and the quiet frames below
        game.Boot();
        ASSERT_TRUE(game.RunUntil([&] { return log->Count("Scene switch to Game completed") > 0; }, 900)) << "the run came up";
        ASSERT_TRUE(game.RunUntil([&] { return game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 3000));
        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        auto& boss = run->Context()->Resolve<durnhold::BossEntity>();
        auto& foe = run->Context()->Resolve<durnhold::FoeEntity>();
        auto& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
        ASSERT_TRUE(boss.IsPresent());
        ASSERT_NE(boss.Description(), nullptr);
        const int phases = static_cast<int>(boss.Description()->Phases.size());
        ASSERT_NE(boss.TimerText(), nullptr) << "the scene's \"BossTimer\" label";
        engine::audio::RecordingAudioBackend* recorder = game.App().Audio()->Recorder();
        ASSERT_NE(recorder, nullptr);

        // The first countdown runs on the label.
        game.Frames(30);
        const std::string shown(boss.TimerText()->Text());
        EXPECT_TRUE(std::regex_match(shown, std::regex("00:0[1-5]"))) << shown;
        const size_t battleThemes = recorder->CountStarted("BattleTheme");
        ASSERT_TRUE(game.RunUntil([&] { return boss.IsSpawned(); }, 60 * 6)) << "the first phase began";
        EXPECT_TRUE(log->Contains("HealthView "));
        EXPECT_GT(recorder->CountStarted("BattleTheme"), battleThemes) << "the boss music";
        EXPECT_TRUE(foe.IsSilent) << "the boss wave leaves the music alone";

        // The band closes, the body stands in, its wave comes.
        game.Frames(60);
        ASSERT_TRUE(game.RunUntil([&] { return foe.HasEnemy(); }, 60 * 5)) << "the boss wave";
        ASSERT_NE(boss.UpBorder(), nullptr);
        EXPECT_TRUE(boss.UpBorder()->ActiveSelf());
        EXPECT_TRUE(boss.AttackView()->Owner().ActiveSelf());
        EXPECT_TRUE(boss.HealthView()->Owner().ActiveSelf());
        game.App().SetSkipDraw(false);
        game.Frames(1);
        EXPECT_TRUE(game.App().Render().SavePng(picture.string()));
        std::cout << "the boss mid-phase: " << picture.string() << "\n";

        // A frame in the middle of the phase allocates nothing: the strikes, the acid, the walking enemies and
        // the band cost nothing per frame. Only frames where something starts may (a first contact of two
        // colliders, the headless recorder writing down a sound that begins).
        game.Frames(30);
        int quiet = 0;
        for (int frame = 0; frame < 120; ++frame) {
            const testsupport::AllocationWindow window;
            game.Frames(1);
            quiet += window.Count() == 0 ? 1 : 0;
        }
        EXPECT_GE(quiet, 110) << "frames mid-phase allocating nothing, drawn on the software surface";
        game.App().SetSkipDraw(true);

        // Every phase ends by breaking its pain points.
        for (int phase = 0; phase < phases; ++phase) {
            SCOPED_TRACE(phase);
            if (phase > 0) {
                ASSERT_TRUE(game.RunUntil([&] { return boss.IsSpawned(); }, 60 * 8)) << "the next countdown ran out";
            }
            game.Frames(90); // the body has slid in
            auto points = ShownPainPoints(boss);
            ASSERT_EQ(static_cast<int>(points.size()), boss.Description()->Phases[static_cast<size_t>(phase)].PainPointsQuantity);
            for (durnhold::PartHealthUnitView* point : points)
                durnhold::HealthActions::Damage(static_cast<durnhold::TeamTag*>(nullptr), point, point->HealthInternal.Max(),
                                                point->Position());
            EXPECT_FALSE(boss.IsSpawned()) << "the body died";
            EXPECT_EQ(boss.PhaseIndex(), phase + 1);
            EXPECT_FALSE(foe.HasEnemy()) << "the phase's enemies are cleared";
        }
        const std::string key = std::string(durnhold::EmptySdk::PrefixStat) + "BossDefeated";
        EXPECT_EQ(engine::PreferenceStore::Main().GetInt(key), phases) << "a defeated boss per phase";

        // The final countdown, then the finale: the eye awakens and its laser kills the Spider.
        game.Frames(60);
        EXPECT_FALSE(boss.IsLastPhase());
        ASSERT_TRUE(game.RunUntil([&] { return boss.IsLastPhase(); }, 60 * 6)) << "the final countdown ran out";
        EXPECT_TRUE(boss.IsSpawned());
        ASSERT_TRUE(game.RunUntil([&] { return !spider.HealthInternal().IsAlive(); }, 60 * 20)) << "the laser killed the Spider";
        EXPECT_TRUE(boss.Laser()->ActiveSelf());
        EXPECT_TRUE(boss.EyeTransform()->ActiveSelf());
        game.Frames(30);
        EXPECT_FALSE(boss.IsFinaleRunning());
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
        game.Frames(30);
    }
    engine::input::InputSystem::Main().Reset();
}

} // namespace
