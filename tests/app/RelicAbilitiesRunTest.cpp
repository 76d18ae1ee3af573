// The drones and the minefield in a run, headless, on a copy of the game's content whose days last 20 s: both
// are granted as the relic window grants a found relic; at the first night's first enemy the Spider throws its
// mines, the drone fires, and the night's enemies lose health.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "game/abilities/drones/DroneEntity.h"
#include "game/abilities/drones/DronesAbility.h"
#include "game/abilities/drones/DronesDescription.h"
#include "game/abilities/minefield/Mine.h"
#include "game/abilities/minefield/MinefieldDescription.h"
#include "game/abilities/minefield/MinefieldEntity.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/enemies/FoeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthEntity.h"
#include "game/wall/relics/IRelicGrants.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

// One helper rewrites the day length in a temporary content folder, and the single test boots a
// headless game on that folder. The test moves forward by waiting for conditions: the menu, the
// inited session, the spawned wave, and last an enemy hurt together with a drone's shot. The
// player already holds both abilities before the grants, so their pointers are fetched first and
// then watched as the relics unlock them. A counter and three flags, captured by reference in the
// lambdas, carry what happened from frame to frame into the final wait.
std::filesystem::path ShortDayContent(const testsupport::TempDir& dir)
{
    const std::filesystem::path content = testsupport::CopyGameContent(dir);
    const std::filesystem::path file = content / "Settings" / "TimeSettings.json";
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The same path is opened again for writing just below; the text is already in memory, so
    // truncating the file loses nothing.
    in.close();
    // Any digits and dots after the key are replaced, so a value of 300.5 becomes 20. Without a
    // match the text would be written back as it was and the days would keep their length. The
    // temporary stream closes at the end of the statement, so the file is complete before its
    // folder is returned.
    std::ofstream(file, std::ios::trunc) << std::regex_replace(text, std::regex("\"TimeDayInSeconds\": *[0-9.]+"), "\"TimeDayInSeconds\": 20");
    return content;
}

TEST(RelicAbilitiesRun, AtTheFirstNightsFirstEnemyMinesFlyTheDroneFiresAndEnemiesLoseHealth)
{
    testsupport::TempDir dir;
    const std::filesystem::path content = ShortDayContent(dir);
    engine::DataFolder::SetPath(dir.Path());
    engine::input::InputSystem::Main().Reset();
    // This path lies outside the test's own temporary folder, and its fixed name lets a later run
    // overwrite the picture.
    const auto picture = std::filesystem::temp_directory_path() / "durnhold-relic-abilities.png";
    // The capture begins before the game is built, so the error count at the end covers loading as
    // well as the night.
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(content, [&](engine::AppOptions& options) {
        options.screenshot = (dir.Path() / "unused.png").string(); // the software surface, for the picture below
    });
    game.App().SetSkipDraw(true); // the software surface draws only the picture's frame
    game.Boot();
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Menu"; }, 1200));
    game.Resolve<durnhold::LoadSceneEntity>().LoadSceneAsync("Game", true);
    ASSERT_TRUE(game.RunUntil([&] { return game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 60 * 60 * 5));
    engine::Scene* run = game.Scenes().Find("Game");
    ASSERT_NE(run, nullptr);
    auto& foe = run->Context()->Resolve<durnhold::FoeEntity>();
    auto& player = run->Context()->Resolve<durnhold::PlayerEntity>();
    auto* drones = player.GetAbility<durnhold::DronesAbility>();
    auto* minefield = player.GetAbility<durnhold::MinefieldEntity>();
    ASSERT_NE(drones, nullptr);
    ASSERT_NE(minefield, nullptr);

    // As the relic window does for a found relic of each.
    auto& grants = run->Context()->Resolve<durnhold::IRelicGrants>();
    auto* registry = engine::assets::AssetRegistry::Main();
    auto* dronesRelic = registry->Load<durnhold::DronesDescription>("Hero/Abilities/Drones");
    auto* minefieldRelic = registry->Load<durnhold::MinefieldDescription>("Hero/Abilities/Minefield");
    ASSERT_NE(dronesRelic, nullptr);
    ASSERT_NE(minefieldRelic, nullptr);
    grants.GrantAbility(*dronesRelic);
    grants.GrantAbility(*minefieldRelic);
    EXPECT_TRUE(dronesRelic->IsUnlocked());
    EXPECT_TRUE(minefieldRelic->IsUnlocked());
    // The size has to be asserted, not just expected, because front() is called on this list
    // below.
    ASSERT_EQ(drones->Drones().size(), 1u) << "one drone on the Spider";
    EXPECT_TRUE(minefield->IsInited());
    EXPECT_TRUE(minefield->Mines().empty()) << "no mine by day";
    int shots = 0;
    // The handle is declared after the counter and so destroyed before it; the lambda holds the
    // counter by reference.
    auto counted = drones->Drones().front()->OnShot.AddScoped([&] { ++shots; });

    ASSERT_TRUE(game.RunUntil([&] { return foe.WaveSpawned(); }, 60 * 60)) << "the first night began";
    ASSERT_FALSE(minefield->Mines().empty()) << "mines at the night's first enemy";
    ASSERT_TRUE(minefield->Mines().front());
    EXPECT_TRUE(minefield->Mines().front()->IsFlying()) << "thrown from the Spider";

    bool hurt = false;
    bool shot = false;
    bool drawing = false;
    ASSERT_TRUE(game.RunUntil([&] {
        // The flag is never cleared, so a hurt enemy that has since left the list still counts.
        for (const auto& unit : foe.EnemyEntities())
            if (unit->Health() && unit->Health()->Current() < unit->Health()->Max())
                hurt = true;
        // Here shot means that the picture is saved, while shots counts the drone's fire. The
        // picture takes two passes: one sees a shot and three mines and turns drawing on, a later
        // one saves what was drawn and turns drawing off.
        if (!shot && drawing) {
            shot = game.App().Render().SavePng(picture.string());
            std::cout << "drones and mines at night: " << picture.string() << "\n";
            game.App().SetSkipDraw(true);
        } else if (!shot && shots > 0 && minefield->Mines().size() >= 3) {
            drawing = true;
            game.App().SetSkipDraw(false);
        }
        // The picture is not part of the condition, so the wait can end with fewer than three
        // mines thrown and nothing saved.
        return hurt && shots > 0;
    }, 60 * 40)) << "shots: " << shots << ", hurt: " << hurt;
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u) << "the drones' and the mines' data load whole";
    game.Frames(10);
    engine::input::InputSystem::Main().Reset();
}

} // namespace
