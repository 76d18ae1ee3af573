// The push zone above the core holds the Spider at the top of the wall: with the climb held, the machine is
// set back each time it walks into the zone and never passes it, and standing there ends nothing. The zone moves the object two levels above
// the collider it touches, so the Spider's hull lies one object below the machine's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Template.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/spider/machine/SpiderEntity.h"
#include "tests/support/ScenarioRun.h"

namespace {

TEST(WallTopPush, TheCoresPushZoneHoldsTheClimbingSpiderBelowIt)
{
    testsupport::Scenario scenario;
    // At the Spider's start the background around the core is the hub's.
    testsupport::EditContent(scenario.ContentFile("Templates/Wall/Core.json"), "Templates/Wall/Parallax/Up4Parallax",
                             "Templates/Wall/Parallax/HubParallax");
    const auto script = scenario.Dir().Path() / "climb.input";
    {
        std::ofstream out(script);
        out << testsupport::ReadFileText(testsupport::MenuToRunScript()) << "\n600 <Keyboard>/w 1\n";
    }
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(scenario.Content(), scenario.Options(script.string()));
    game.Boot();
    ASSERT_TRUE(testsupport::RunUntilTheRunIsUp(game, log));
    engine::Scene* run = game.Scenes().Find("Game");
    ASSERT_NE(run, nullptr);
    auto& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
    const auto* core = engine::assets::AssetRegistry::Main()->Load<engine::templates::Template>("Templates/Wall/Core");
    ASSERT_NE(core, nullptr);
    // The zone stands 12 above the core's origin and 1.5 to its left: here 4 above the Spider.
    const engine::Vec2 start = spider.Position();
    ASSERT_NE(run->Context()->Resolve<durnhold::InjectedCreatingPrefabsFactory>().Instantiate(*core, start + engine::Vec2{1.5f, -8.0f}, 0.0f),
              nullptr);
    const float zone = start.y + 4.0f;

    ASSERT_TRUE(game.RunUntil([&] { return engine::Time::FrameCount() >= 610; }, 1000));
    float highest = spider.Position().y;
    for (int frame = 0; frame < 5 * 50; ++frame) {
        game.Frames(1);
        highest = std::max(highest, spider.Position().y);
    }
    EXPECT_GT(highest, start.y + 1.0f) << "the Spider climbed";
    EXPECT_LT(highest, zone) << "and never passed the zone";
    const auto& profiles = game.Resolve<durnhold::ProfileEntityContainer>();
    ASSERT_NE(profiles.ChooseEntity, nullptr);
    EXPECT_FALSE(profiles.ChooseEntity->IsEndGame) << "standing at the top of the wall does not end the game";
    for (const auto& line : log->Lines())
        EXPECT_NE(line.severity, engine::Severity::Error) << line.text;
}

} // namespace
