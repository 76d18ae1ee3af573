// A headless run with the dash boots and the resource radar granted as the relic window grants them: the
// hero off the Spider, in the wall beside ore, dashes under its bar while the radar marks the ore around
// it; the picture is kept to be looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/abilities/dash/HeroDashEntity.h"
#include "game/abilities/dash/HeroDashUI.h"
#include "game/abilities/radar/ResourceRadarEntity.h"
#include "game/abilities/radar/ResourceRadarWave.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/hero/PlayerEntity.h"
#include "game/input/interfaces/IRelicInput.h"
#include "game/units/UnitEntity.h"
#include "game/wall/blocks/BlockEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/relics/IRelicGrants.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/metadata/BiomeMetadata.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/AllocationWindow.h"

namespace durnhold {
namespace {

TEST(DashRadarRun, TheHeroDashesUnderItsBarWhileTheRadarMarksTheOreAroundIt)
{
    engine::ScopedCapture log;
    const std::filesystem::path pictures = std::filesystem::temp_directory_path() / "durnhold-relics";
    std::filesystem::create_directories(pictures);
    const std::string shot = (pictures / "dash-radar.png").string();
    testsupport::HeadlessGame game(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content", [&](engine::AppOptions& o) {
        o.seed = 4;
        o.screenshot = shot;
    });
    game.Boot();
    game.App().SetSkipDraw(true); // the software surface draws only the picture's frame
    game.Resolve<LoadSceneEntity>().LoadSceneAsync("Game", true);
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Game" && game.Resolve<SessionEntitiesInitable>().IsInited(); }, 3000));
    game.Frames(30);
    engine::Scene* run = game.Scenes().Find("Game");
    ASSERT_NE(run, nullptr);
    auto& player = run->Context()->Resolve<PlayerEntity>();
    auto* dash = player.GetAbility<HeroDashEntity>();
    auto* radar = player.GetAbility<ResourceRadarEntity>();
    ASSERT_TRUE(dash && radar && dash->Description() && radar->AbilityDescription());
    auto& grants = run->Context()->Resolve<IRelicGrants>();
    grants.GrantAbility(*dash->Description());
    grants.GrantAbility(*radar->AbilityDescription());

    // Beside the first standing ore block of the current branch.
    DungeonBranchEntity* branch = run->Context()->Resolve<WorldEntity>().CurrentBranch();
    ASSERT_TRUE(branch && branch->Metadata());
    const BiomeMetadata& model = *branch->Metadata();
    std::optional<engine::Vec2> spot;
    for (const ZoneMetadata& zone : model.Zones)
        for (const ResourceMetadata& resource : zone.Resources)
            for (const engine::Vec2Int p : resource.Positions) {
                std::shared_ptr<BlockEntity> block;
                const engine::Vec3Int cell{p.x, p.y + model.StartHeight, 0};
                if (!spot && resource.Count > 0 && p.x > 3 && branch->TryGetBlock(cell, block, false) && block && !block->IsDeath())
                    spot = engine::Vec2{cell.x - 0.5f, cell.y + 0.5f};
            }
    ASSERT_TRUE(spot) << "a standing ore block";
    UnitEntity* hero = dash->Hero();
    ASSERT_NE(hero, nullptr);
    hero->SetActive(true);
    hero->SetPosition(*spot);
    game.Frames(1);
    int waves = 0;
    for (engine::SceneObject* root : run->Roots())
        if (root->GetComponent<ResourceRadarWave>())
            ++waves;
    EXPECT_GT(waves, 0) << "the radar marked the ore around the hero";
    hero->Move({1.0f, 0.0f});
    run->Context()->Resolve<IRelicInput>().OnRelicInput().Raise(0);
    EXPECT_TRUE(dash->IsActive());
    {
        // Dashing under the bar and the radar cooling down: their ticks allocate nothing.
        const testsupport::AllocationWindow window;
        for (int i = 0; i < 50; ++i) {
            dash->Tick();
            radar->Tick();
        }
        EXPECT_EQ(window.Count(), 0u);
    }
    game.Frames(9);
    game.App().SetSkipDraw(false);
    game.Frames(1);
    EXPECT_TRUE(game.App().Render().SavePng(shot));
    std::cout << "Dash and radar picture: " << shot << "\n";
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

} // namespace
} // namespace durnhold
