// A player's first run, headless, from the menu: Play opens the profile screen, "new game" in the first slot
// makes profile "1" and opens the difficulty screen, Hard starts the run through the loading scene. The
// next start with the same data folder finds the profile in the first row.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Label.h"
#include "engine/scene/SceneManager.h"
#include "game/core/background/TierParallax.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/weather/WeatherEntity.h"
#include "game/ui/profile/ChooseProfileElement.h"
#include "game/ui/profile/ChooseProfileWindow.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";
const std::string NewRunScript = DURNHOLD_SOURCE_DIR "/tests/app/scripts/new-run.input";

TEST(NewRun, ClicksFromTheMenuThroughANewProfileAndHardIntoARunAndTheProfileIsThereAtTheNextStart)
{
    testsupport::TempDir dir;
    engine::DataFolder::SetPath(dir.Path());
    engine::input::InputSystem::Main().Reset();
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(Content, NewRunScript);
        game.Boot();
        ASSERT_TRUE(game.RunUntil([&] { return log->Count("Scene switch to Game completed") > 0; }, 900)) << "the run came up";
        EXPECT_EQ(game.ActiveName(), "Game");
        EXPECT_EQ(log->Count("Scene switch from Menu to Game started"), 1u);
        EXPECT_GE(log->Count("Saving profile with ID [0] and name [1]."), 1u);
        EXPECT_TRUE(log->Contains("Audio (recorded): \"TapButton\" starts")) << "the buttons click";
        const auto& profiles = game.Resolve<durnhold::ProfileEntityContainer>();
        ASSERT_NE(profiles.ChooseEntity, nullptr);
        EXPECT_EQ(profiles.ChooseEntity, profiles.ProfileAt(0));
        EXPECT_EQ(profiles.ChooseEntity->Name, "1");
        EXPECT_EQ(profiles.ChooseEntity->CurrentDifficulty, durnhold::Difficulty::Hard);
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);

        // The run rolled its weather on the current tier's background.
        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        ASSERT_TRUE(game.RunUntil([&] { return game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 3000));
        auto& weather = run->Context()->Resolve<durnhold::WeatherEntity>();
        ASSERT_NE(weather.CurrentTier(), nullptr) << "the wall's current tier";
        auto* background = run->FindFirst<durnhold::TierParallax>();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(weather.CurrentWeather(), background->CurrentWeather());
        game.Frames(30);
    }
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "Saves" / "01.sav"));
    engine::input::InputSystem::Main().Reset();

    // The next start: Play alone, and the first row shows the profile.
    dir.Write("play.input", "300 <Mouse>/position 960 630\n302 <Mouse>/leftButton 1\n304 <Mouse>/leftButton 0\n");
    testsupport::HeadlessGame again(Content, (dir.Path() / "play.input").string());
    again.Boot();
    again.Frames(340);
    auto* window = again.Scenes().Active()->FindFirst<durnhold::ChooseProfileWindow>();
    ASSERT_NE(window, nullptr) << "Play opened the profile screen";
    ASSERT_NE(window->Row(0), nullptr);
    ASSERT_NE(window->Row(0)->Text(), nullptr);
    EXPECT_EQ(window->Row(0)->Text()->Text(), "1");
    ASSERT_NE(window->Row(0)->Profile(), nullptr);
    EXPECT_EQ(window->Row(0)->Profile()->CurrentDifficulty, durnhold::Difficulty::Hard) << "stored with the profile";
    EXPECT_EQ(window->Row(1)->Profile(), nullptr);
    engine::input::InputSystem::Main().Reset();
}

} // namespace
