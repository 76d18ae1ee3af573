// A new profile's first run is guided: the game scene's tutorial runner keeps gameplay input to the rocket
// until the scene switch ends, starts the root tutorial, the scripted input clicks its first box's button,
// walks the Spider and confirms the Dust box; the saved profile lists what was done, and the next run skips
// straight to the follow-ups.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "game/GameAssetTypes.h"
#include <cstdlib>
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/tutorial/TutorialAsset.h"
#include "game/tutorial/TutorialGame.h"
#include "game/tutorial/message/TutorialMessage.h"
#include "engine/core/SceneObject.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";
const std::string FirstTutorialScript = DURNHOLD_SOURCE_DIR "/tests/app/scripts/first-tutorial.input";
// Play, the first row, Hard: the profile made by the first run.
const char* AgainScript = "300 <Mouse>/position 960 630\n302 <Mouse>/leftButton 1\n304 <Mouse>/leftButton 0\n"
                          "340 <Mouse>/position 960 735\n342 <Mouse>/leftButton 1\n344 <Mouse>/leftButton 0\n"
                          "380 <Mouse>/position 960 545\n382 <Mouse>/leftButton 1\n384 <Mouse>/leftButton 0\n";

durnhold::TutorialGame* Runner(testsupport::HeadlessGame& game)
{
    engine::Scene* run = game.Scenes().Find("Game");
    return run && run->Context() ? &run->Context()->Resolve<durnhold::TutorialGame>() : nullptr;
}

durnhold::TutorialAsset& Asset(const char* path)
{
    auto* asset = engine::assets::AssetRegistry::Main()->Load<durnhold::TutorialAsset>(path);
    EXPECT_NE(asset, nullptr) << path;
    return *asset;
}

std::string FileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FirstTutorialRun, ANewProfileIsGuidedThroughItsFirstRun)
{
    testsupport::TempDir dir;
    engine::DataFolder::SetPath(dir.Path());
    engine::input::InputSystem::Main().Reset();
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(Content, FirstTutorialScript);
        game.Boot();
        auto& input = game.Resolve<durnhold::PlayerInputSystemHandler>();
        auto& switcher = game.Resolve<durnhold::LoadSceneEntity>();
        // The runner is made with the game scene, while the switch still runs: all but the rocket is locked.
        ASSERT_TRUE(game.RunUntil([&] { return Runner(game) != nullptr; }, 900));
        EXPECT_TRUE(switcher.IsLoading());
        EXPECT_TRUE(input.IsLocked()) << "only the rocket input works until the switch ends";
        EXPECT_EQ(log->Count("Try start 1_FirstRun"), 0u);
        ASSERT_TRUE(game.RunUntil([&] { return log->Count("Scene switch to Game completed") > 0; }, 900));
        EXPECT_EQ(log->Count("Try start 1_FirstRun"), 1u);
        EXPECT_FALSE(input.IsLocked());

        durnhold::TutorialGame* runner = Runner(game);
        ASSERT_NE(runner, nullptr);
        durnhold::TutorialAsset& first = Asset("Tutorials/1_FirstRun");
        durnhold::TutorialAsset& dust = Asset("Tutorials/2_Dust");
        durnhold::TutorialAsset& night = Asset("Tutorials/3_Night");
        EXPECT_TRUE(runner->IsRunning(first));
        ASSERT_TRUE(game.RunUntil([&] { return runner->Messages().size() == 1 && runner->Messages()[0]->IsPlaced(); }, 10));
        EXPECT_EQ(runner->Messages()[0]->Owner().Name(), "1_Message_Welcome");

        // The script clicks "Got it": one tap, and the box is gone.
        const size_t taps = log->CountContaining("\"TapButton\" starts");
        ASSERT_TRUE(game.RunUntil([&] { return runner->Messages().empty() || runner->Messages()[0]->Owner().Name() != "1_Message_Welcome"; }, 900));
        EXPECT_EQ(log->CountContaining("\"TapButton\" starts"), taps + 1) << "the tap sound, once";
        // Walking the Spider ends the root tutorial; its two follow-ups start side by side.
        ASSERT_TRUE(game.RunUntil([&] { return log->Count("Tutorial: the Spider walks") > 0; }, 900));
        ASSERT_TRUE(game.RunUntil([&] { return !runner->IsRunning(first); }, 10));
        EXPECT_TRUE(runner->IsRunning(dust));
        EXPECT_TRUE(runner->IsRunning(night));
        // The space key confirms the Dust box.
        ASSERT_TRUE(game.RunUntil([&] { return !runner->IsRunning(dust); }, 900));
        EXPECT_TRUE(runner->IsRunning(night)) << "it waits for the night";
        const auto& profile = *game.Resolve<durnhold::ProfileEntityContainer>().ChooseEntity;
        EXPECT_EQ(profile.Tutorials, (std::vector<std::string>{first.Id(), dust.Id()}));
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    }
    engine::input::InputSystem::Main().Reset();
}

// The same script through the program, which saves the profile as it quits with the night tutorial still
// waiting; the next run skips what was done and goes on with the follow-ups.
TEST(FirstTutorialRun, TheProgramSavesTheCompletedTutorialsAndTheNextRunGoesOnWithTheFollowUps)
{
    testsupport::TempDir dir;
    const std::string command = std::string("\"") + DURNHOLD_EXECUTABLE + "\" --headless --frames 1400 --content \"" + Content.string()
                                + "\" --data-dir \"" + dir.Path().string() + "\" --input-script \"" + FirstTutorialScript + "\" 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string programLog = FileText(dir.Path() / "durnhold.log");
    EXPECT_NE(programLog.find("Try start 1_FirstRun"), std::string::npos);
    EXPECT_NE(programLog.find("Tutorial: the Spider walks"), std::string::npos);
    EXPECT_NE(programLog.find("Tutorial CleanUp"), std::string::npos);
    EXPECT_EQ(programLog.find("[error]"), std::string::npos) << programLog;

    engine::assets::AssetRegistry registry(Content);
    durnhold::RegisterGameAssetTypes(registry);
    const std::string firstRunId = registry.Load<durnhold::TutorialAsset>("Tutorials/1_FirstRun")->Id();
    const std::string dustId = registry.Load<durnhold::TutorialAsset>("Tutorials/2_Dust")->Id();
    const std::string nightId = registry.Load<durnhold::TutorialAsset>("Tutorials/3_Night")->Id();
    const std::string save = FileText(dir.Path() / "Saves" / "01.sav");
    ASSERT_FALSE(save.empty());
    EXPECT_NE(save.find(firstRunId), std::string::npos) << "the saved profile lists the completed tutorials";
    EXPECT_NE(save.find(dustId), std::string::npos);
    EXPECT_EQ(save.find(nightId), std::string::npos);

    engine::DataFolder::SetPath(dir.Path());
    engine::input::InputSystem::Main().Reset();
    dir.Write("again.input", AgainScript);
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame again(Content, (dir.Path() / "again.input").string());
        again.Boot();
        ASSERT_TRUE(again.RunUntil([&] { return log->Count("Scene switch to Game completed") > 0; }, 900));
        again.Frames(3);
        EXPECT_EQ(log->Count("Try start 1_FirstRun"), 1u);
        EXPECT_EQ(log->Count("Try start 2_Dust"), 1u);
        EXPECT_EQ(log->Count("Try start 3_Night"), 1u);
        durnhold::TutorialGame* runner = Runner(again);
        ASSERT_NE(runner, nullptr);
        EXPECT_FALSE(runner->IsRunning(Asset("Tutorials/1_FirstRun")));
        EXPECT_FALSE(runner->IsRunning(Asset("Tutorials/2_Dust")));
        EXPECT_TRUE(runner->IsRunning(Asset("Tutorials/3_Night")));
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    }
    engine::input::InputSystem::Main().Reset();
}

// A runner cleaned up while its tutorial still waits for the scene switch never starts it.
TEST(FirstTutorialRun, CleaningUpWhileWaitingForTheSwitchDropsTheStart)
{
    testsupport::TempDir dir;
    engine::DataFolder::SetPath(dir.Path());
    engine::input::InputSystem::Main().Reset();
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(Content, FirstTutorialScript);
        game.Boot();
        ASSERT_TRUE(game.RunUntil([&] { return Runner(game) != nullptr; }, 900));
        durnhold::TutorialGame* runner = Runner(game);
        ASSERT_NE(runner->AssetWaitLoading(), nullptr);
        runner->CleanUp();
        EXPECT_EQ(log->Count("Tutorial CleanUp"), 1u);
        ASSERT_TRUE(game.RunUntil([&] { return log->Count("Scene switch to Game completed") > 0; }, 900));
        game.Frames(5);
        EXPECT_EQ(log->Count("Try start 1_FirstRun"), 0u);
        EXPECT_EQ(runner->RunningCount(), 0u);
    }
    engine::input::InputSystem::Main().Reset();
}

} // namespace
