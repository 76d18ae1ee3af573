// The game scene's run services with designer data missing: one line names the file and field, and the run
// still comes up, without what the data would have made.
#include <gtest/gtest.h>

#include <string>

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/hero/PlayerEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

// Each case boots a whole game on a temporary copy of the content in which one file has been
// replaced, so the fault travels the same way as real designer data.
TEST(GameEntitiesInstallerTest, AMissingHeroIsReportedAndTheRunComesUpWithoutIt)
{
    struct Case {
        const char* file;
        std::string text;
        const char* line;
    };
    // The first text leaves the hero's description out of the settings; the second keeps the
    // description but gives it no prefab. The hero thus fails at two different steps, each with
    // its own message.
    const Case cases[] = {
        {"Settings/SettingsContainer.json",
         R"({"$type": "SettingsContainer", "TimeSettings": "Settings/TimeSettings", "World": "World/World",
             "TalentTreeDescription": "Talents/TalentTree", "DifficultyContainer": "Settings/DifficultyContainer",
             "WeatherSetting": "Settings/WeatherSetting", "CursorSettings": "Settings/CursorSettings",
             "SpiderDescription": "Spider/SpiderDescription", "TurretSettings": "Spider/Turrets/TurretSettings",
             "DungeonEntranceBlockerSetting": "Settings/DungeonEntranceBlockerSetting"})",
         "Settings/SettingsContainer: field 'PlayerDescription': missing, the run has no hero"},
        {"Hero/PlayerDescription.json", R"({"$type": "PlayerDescription", "MovementSpeed": 3, "Health": 100})",
         "Hero/PlayerDescription: field 'UnitPrefab': missing, the hero cannot be made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        testsupport::TempDir dir;
        const auto content = testsupport::CopyGameContent(dir);
        // Must follow the copy, since it overwrites the file that was just copied.
        dir.Write(std::string("content/") + c.file, c.text);
        // Opened before the boot so that errors from any later step are counted.
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(content);
        game.Boot();
        engine::Scene* run = game.Scenes().LoadScene("Game", engine::LoadSceneMode::Additive);
        ASSERT_NE(run, nullptr);
        // The run comes up once the world has built its starting tier.
        EXPECT_TRUE(game.RunUntil([&] { return game.Resolve<SessionEntitiesInitable>().IsInited(); }, 3000)) << "the run came up";
        // The hero service itself still resolves; only the hero inside it is absent.
        // Unsubscribing, subscribing and ticking must all cope with that.
        auto& player = run->Context()->Resolve<PlayerEntity>();
        EXPECT_EQ(player.HeroEntity(), nullptr);
        EXPECT_FALSE(player.HeroPosition().has_value());
        player.Unsubscribe(&player);
        player.Subscribe(&player);
        game.Frames(3); // ticks with no hero
        EXPECT_EQ(log->Count(c.line), 1u);
        // Counting every error, and not just the expected text, catches follow-on failures caused
        // by the absent hero.
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 1u) << "one line, nothing else fails";
    }
}

} // namespace
} // namespace durnhold
