// The end of the game, end to end: from the menu into a run, the Spider climbs the wall through the boss's
// phases (each body broken through its pain points once it has slid in) to the core at the top of the last
// tier. With every key the core's beam kills the boss, the Spider drives itself into the end area, a figure
// rises from it (marking the end of the game only then), the credits roll and their end loads the menu;
// without the keys the boss's laser destroys the machine and the death screen leads back to the menu. Both
// runs' milestones are read back from the saved profile file.
//
// Shortened in the content copy: the boss's countdowns last 5 s and its final one long enough for the climb,
// and the Spider walks eight times as fast (the climb from the hub to the core is some 2300 units). The keys
// are credited to the profile as the wall's key finds do, before the climb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/ISaveRepository.h"
#include "game/core/scenes/LoadSceneButton.h"
#include "game/enemies/boss/BossEntity.h"
#include "game/enemies/boss/BossHealthView.h"
#include "game/enemies/boss/PartHealthUnitView.h"
#include "game/enemies/ending/EndGameCutscrene.h"
#include "game/screens/windows/CreditsWindow.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "game/ui/windows/WindowsPool.h"
#include "game/units/health/HealthActions.h"
#include "game/wall/core/CoreView.h"
#include "tests/support/ScenarioRun.h"

namespace {

constexpr int Keys = 3; // the core's lamps

durnhold::Window* WindowNamed(const std::string& id)
{
    durnhold::WindowsAggregator* manager = durnhold::WindowsAggregator::Instance();
    return manager && manager->Pool() ? manager->Pool()->GetWindow(id) : nullptr;
}

bool IsOpened(const std::string& id)
{
    const durnhold::Window* window = WindowNamed(id);
    return window && window->IsOpened();
}

// The test data set: short boss countdowns, a final one that waits for the climb, a fast Spider.
void ShortenTheClimb(const testsupport::Scenario& scenario)
{
    for (const char* boss : {"NormalBoss", "HardBoss", "InsaneBoss"}) {
        const auto file = scenario.ContentFile(std::string("Enemies/Boss/") + boss + ".json");
        testsupport::EditContent(file, "\"TimerSeconds\": *[0-9.]+", "\"TimerSeconds\": 5");
        testsupport::EditContent(file, "\"TimeLastPhase\": *[0-9.]+", "\"TimeLastPhase\": 900");
    }
    testsupport::EditContent(scenario.ContentFile("Spider/SpiderDescription.json"), "\"MoveSpeed\": 5,", "\"MoveSpeed\": 40,");
}

// Breaks every live pain point of the body through the health rule.
void BreakTheBody(durnhold::BossEntity& boss)
{
    std::vector<durnhold::PartHealthUnitView*> shown;
    if (durnhold::BossHealthView* body = boss.HealthView())
        for (durnhold::PartHealthUnitView* point : body->PainPoints())
            if (point->IsActiveAndEnabled() && point->HealthInternal.IsAlive())
                shown.push_back(point);
    for (durnhold::PartHealthUnitView* point : shown)
        durnhold::HealthActions::Damage(static_cast<durnhold::TeamTag*>(nullptr), point, point->HealthInternal.Max(), point->Position());
}

struct Climb {
    int phases = 0;
    bool reached = false;
};

// Steps the run while the Spider climbs: each phase's body is broken once it has slid in, until the Spider
// stands in the core's area.
Climb ClimbToTheCore(testsupport::HeadlessGame& game, durnhold::BossEntity& boss, const durnhold::ProfileEntity& profile)
{
    Climb climb;
    for (int frame = 0; frame < 9000 && !climb.reached; ++frame) {
        if (boss.IsSpawned() && !boss.IsLastPhase()) {
            game.Frames(90); // the body has slid in
            BreakTheBody(boss);
            climb.phases += boss.IsSpawned() ? 0 : 1;
        }
        game.Frames(1);
        climb.reached = profile.IsCoreFind;
    }
    return climb;
}

TEST(BossEndingScenario, WithEveryKeyTheCoreEndsTheGameTheCreditsRollAndTheMenuComesWithTheMilestonesSaved)
{
    testsupport::Scenario scenario;
    ShortenTheClimb(scenario);
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(scenario.Content(), scenario.Options(testsupport::ScenarioScript("boss-ending.input")));
        game.Boot();
        ASSERT_TRUE(testsupport::RunUntilTheRunIsUp(game, log)) << "menu, profile, difficulty, loading, run";
        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        auto& boss = run->Context()->Resolve<durnhold::BossEntity>();
        auto& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
        auto& profiles = game.Resolve<durnhold::ProfileEntityContainer>();
        ASSERT_NE(profiles.ChooseEntity, nullptr);
        durnhold::ProfileEntity& profile = *profiles.ChooseEntity;
        ASSERT_TRUE(boss.IsPresent());
        for (int key = 0; key < Keys; ++key)
            profile.AdjustKey();

        const Climb climb = ClimbToTheCore(game, boss, profile);
        ASSERT_TRUE(climb.reached) << "the Spider reached the core; it stands at " << spider.Position().y;
        EXPECT_EQ(climb.phases, static_cast<int>(boss.Description()->Phases.size())) << "every phase beaten on the way";
        auto* core = run->FindFirst<durnhold::CoreView>(true);
        ASSERT_NE(core, nullptr);
        auto* ending = run->FindFirst<durnhold::EndGameCutscrene>(true);
        ASSERT_NE(ending, nullptr);
        engine::Ref<durnhold::EndGameCutscrene> endingRef(ending);

        ASSERT_TRUE(game.RunUntil([&] { return endingRef && endingRef->IsEyeDead(); }, 60 * 50)) << "the core's beam burst the eye";
        EXPECT_TRUE(profile.IsBossDeath);
        ASSERT_TRUE(game.RunUntil([&] { return endingRef && endingRef->IsTrigger(); }, 30 * 50)) << "the Spider drove into the end area";
        EXPECT_FALSE(profile.IsEndGame) << "the game ends with the rise";
        ASSERT_TRUE(game.RunUntil([&] { return endingRef && endingRef->Figure(); }, 5 * 50)) << "the figure rose";
        ASSERT_TRUE(game.RunUntil([&] { return profile.IsEndGame; }, 60)) << "the figure's mark passes the machine as it rises: the game has ended";
        ASSERT_TRUE(game.RunUntil([&] { return IsOpened("credits"); }, 10 * 50)) << "the credits opened after the rise";
        auto* credits = WindowNamed("credits")->Owner().GetComponentInChildren<durnhold::CreditsWindow>(true);
        ASSERT_NE(credits, nullptr);
        EXPECT_FALSE(credits->IsMenuCredits()) << "the end of the game, not the menu's credits";
        EXPECT_FALSE(IsOpened("hud"));
        engine::Ref<durnhold::CreditsWindow> roll(credits);
        ASSERT_TRUE(game.RunUntil([&] { return !roll || roll->IsCompleted(); }, 60 * 50)) << "the credits rolled to their end";
        ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Menu"; }, 20 * 50)) << "the credits' end loaded the menu";
        game.Frames(30);
        game.Resolve<durnhold::ISaveRepository>().WaitForPendingWrites();
        for (const auto& line : log->Lines())
            EXPECT_NE(line.severity, engine::Severity::Error) << line.text;
    }
    const auto saved = scenario.SavedProfile("01");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->KeyQuantity, Keys);
    EXPECT_TRUE(saved->IsCoreFind);
    EXPECT_TRUE(saved->IsBossDeath);
    EXPECT_TRUE(saved->IsEndGame);
}

TEST(BossEndingScenario, WithoutTheKeysTheBossesLaserDestroysTheMachineAndTheDeathScreenLeadsToTheMenu)
{
    testsupport::Scenario scenario;
    ShortenTheClimb(scenario);
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(scenario.Content(), scenario.Options(testsupport::ScenarioScript("boss-ending.input")));
        game.Boot();
        ASSERT_TRUE(testsupport::RunUntilTheRunIsUp(game, log)) << "menu, profile, difficulty, loading, run";
        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        auto& boss = run->Context()->Resolve<durnhold::BossEntity>();
        auto& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
        auto& profiles = game.Resolve<durnhold::ProfileEntityContainer>();
        ASSERT_NE(profiles.ChooseEntity, nullptr);
        const durnhold::ProfileEntity& profile = *profiles.ChooseEntity;
        ASSERT_TRUE(boss.IsPresent());

        const Climb climb = ClimbToTheCore(game, boss, profile);
        ASSERT_TRUE(climb.reached) << "the Spider reached the core; it stands at " << spider.Position().y;
        EXPECT_EQ(climb.phases, static_cast<int>(boss.Description()->Phases.size()));
        ASSERT_TRUE(game.RunUntil([&] { return boss.IsLastPhase(); }, 5 * 50)) << "the denied lamps started the boss's last phase";
        ASSERT_TRUE(game.RunUntil([&] { return !spider.HealthInternal().IsAlive(); }, 40 * 50)) << "the laser destroyed the machine";
        EXPECT_FALSE(profile.IsBossDeath);
        ASSERT_TRUE(game.RunUntil([&] { return IsOpened("DeathScreen"); }, 10 * 50)) << "the death screen";
        auto* back = WindowNamed("DeathScreen")->Owner().GetComponentInChildren<durnhold::LoadSceneButton>(true);
        ASSERT_NE(back, nullptr);
        back->Owner().GetComponent<engine::ui::Button>()->OnClick.Raise();
        ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Menu"; }, 20 * 50)) << "back at the menu";
        game.Frames(30);
        game.Resolve<durnhold::ISaveRepository>().WaitForPendingWrites();
        for (const auto& line : log->Lines())
            EXPECT_NE(line.severity, engine::Severity::Error) << line.text;
    }
    const auto saved = scenario.SavedProfile("01");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->KeyQuantity, 0);
    EXPECT_TRUE(saved->IsCoreFind);
    EXPECT_FALSE(saved->IsBossDeath);
    EXPECT_FALSE(saved->IsEndGame);
}

} // namespace
