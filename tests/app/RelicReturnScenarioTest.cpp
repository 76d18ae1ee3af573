// A relic brought back, end to end: from the menu into a run, the Spider docks, the hero drills the iron at the
// cave entrance and holds the vacuum on the ore and a turret relic lying beside it; the relic, pulled in to the
// hero, opens its window on the flame turret's relic, the confirmation unlocks the grenade launcher on the Spider, and
// the game's quit stores the find in the profile's save file.
//
// Shortened: the relic is laid beside the ore the script drills (the seeded caves hold their relics minutes of
// digging away), and the window's confirmation is its button's click; the vacuum's pull brings it in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/spider/turrets/TurretDescription.h"
#include "game/spider/turrets/TurretEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/loot/ResourceEntity.h"
#include "game/wall/relics/RelicNotifier.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/loot/DraggingRelicDescription.h"
#include "tests/support/ScenarioRun.h"

namespace {

constexpr const char* Relic = "World/Relics/FlameTurret";
constexpr const char* Turret = "Spider/Turrets/GrenadeLauncher";

TEST(RelicReturnScenario, ARelicVacuumedToTheHeroOpensItsWindowAndItsTurretIsStoredInTheProfile)
{
    testsupport::Scenario scenario;
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(scenario.Content(), scenario.Options(testsupport::ScenarioScript("relic-return.input")));
        game.Boot();
        ASSERT_TRUE(testsupport::RunUntilTheRunIsUp(game, log));
        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        auto& world = run->Context()->Resolve<durnhold::WorldEntity>();
        auto& turrets = run->Context()->Resolve<durnhold::TurretEntity>();
        auto* relic = engine::assets::AssetRegistry::Main()->Load<durnhold::DraggingRelicDescription>(Relic);
        auto* launcher = engine::assets::AssetRegistry::Main()->Load<durnhold::TurretDescription>(Turret);
        ASSERT_NE(relic, nullptr);
        ASSERT_NE(launcher, nullptr);
        EXPECT_FALSE(launcher->IsUnlocked());
        const int turretsBefore = turrets.TurretsQuantity();

        // The hero stands in the entrance, its drill at the iron: the relic lies beside the ore.
        ASSERT_TRUE(game.RunUntil([&] { return engine::Time::FrameCount() >= 1890; }, 3000));
        durnhold::DungeonBranchEntity* branch = world.CurrentBranch();
        ASSERT_NE(branch, nullptr);
        const engine::Vec2 enter = branch->EnterPosition();
        auto item = std::make_shared<durnhold::ResourceEntity>(relic, &run->Context()->Resolve<durnhold::InjectedCreatingPrefabsFactory>());
        item->Generate({enter.x + 1.0f, enter.y, 0.0f});
        world.LevelResources().push_back(item);

        auto* notifier = run->FindFirst<durnhold::RelicNotifier>(true);
        ASSERT_NE(notifier, nullptr);
        ASSERT_TRUE(game.RunUntil([&] { return notifier->IsShowing(); }, 600)) << "pulled in by the vacuum, the relic opens its window";
        EXPECT_TRUE(world.LevelResources().end() ==
                    std::find(world.LevelResources().begin(), world.LevelResources().end(), item)) << "taken off the floor";
        item.reset();
        engine::SceneObject* confirm = run->Find("RelicWindow/Panel/Confirm");
        ASSERT_NE(confirm, nullptr);
        ASSERT_NE(confirm->GetComponent<engine::ui::Button>(), nullptr);
        confirm->GetComponent<engine::ui::Button>()->OnClick.Raise();
        game.Frames(5);
        EXPECT_FALSE(notifier->IsShowing());
        EXPECT_TRUE(launcher->IsUnlocked()) << "the relic's turret";
        EXPECT_EQ(turrets.TurretsQuantity(), turretsBefore + 1) << "on the Spider";
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
        testsupport::QuitAsTheProgramDoes(game);
    }
    const auto saved = scenario.SavedProfile("01");
    ASSERT_NE(saved, nullptr);
    EXPECT_NE(std::find(saved->TurretsFound.begin(), saved->TurretsFound.end(), "GrenadeLauncher"), saved->TurretsFound.end())
        << "the find is in the save file";
}

} // namespace
