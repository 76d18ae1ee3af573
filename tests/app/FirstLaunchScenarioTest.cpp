// A player's first launch, end to end: from the menu through a new profile on Hard into a run, the Spider
// docks (its drill pays Dust), the hero drills an ore block, vacuums the ore and unloads it at the Spider,
// and the game quits. The save file holds the profile and its Dust; the next launch chooses that profile from
// the first row and starts a run with the same balance, and its quit leaves the file as it found it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "game/abilities/hoover/ResourceHooverEntity.h"
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/dust/DustCounter.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"
#include "tests/support/ScenarioRun.h"

namespace {

constexpr std::uint64_t Seed = 7; // the starting branch has iron right of its entrance

std::string DustLabel(engine::Scene& run)
{
    auto* counter = run.FindFirst<durnhold::DustCounter>();
    if (!counter || !counter->Owner().FindChild("Label"))
        return {};
    const auto* label = counter->Owner().FindChild("Label")->GetComponent<engine::ui::Label>();
    return label ? label->Text() : std::string();
}

TEST(FirstLaunchScenario, ARunDocksDrillsVacuumsAndUnloadsThenTheRelaunchHasTheSameProfileAndDust)
{
    testsupport::Scenario scenario;
    int dust = 0;
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(scenario.Content(), scenario.Options(testsupport::ScenarioScript("drill-vacuum.input"), Seed));
        game.Boot();
        ASSERT_TRUE(testsupport::RunUntilTheRunIsUp(game, log)) << "menu, profile, difficulty, loading, run";
        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        auto& player = run->Context()->Resolve<durnhold::PlayerEntity>();
        auto& wallet = run->Context()->Resolve<durnhold::PlayerWalletEntity>();
        auto* vacuum = player.GetAbility<durnhold::ResourceHooverEntity>();
        ASSERT_NE(vacuum, nullptr);

        // The script docks, lets the hero out, drills the iron and vacuums it up by frame 2005.
        ASSERT_TRUE(game.RunUntil([&] { return engine::Time::FrameCount() >= 2005; }, 3000));
        EXPECT_TRUE(log->Contains("Docking"));
        ASSERT_FALSE(vacuum->Storage().empty()) << "the hero carries ore";
        const durnhold::DraggingResourceDescription* ore = vacuum->Storage().front();
        ASSERT_NE(ore, nullptr);
        const int carried = static_cast<int>(vacuum->Storage().size());

        // Back at the Spider, unloaded.
        ASSERT_TRUE(game.RunUntil([&] { return engine::Time::FrameCount() >= 2100; }, 3000));
        EXPECT_TRUE(vacuum->Storage().empty());
        EXPECT_EQ(wallet[ore->ResourceTag], carried) << "the wallet counted the ore up";

        const auto& profiles = game.Resolve<durnhold::ProfileEntityContainer>();
        ASSERT_NE(profiles.ChooseEntity, nullptr);
        dust = profiles.ChooseEntity->DustQuantity;
        EXPECT_GT(dust, 0) << "the docking drill paid Dust";
        EXPECT_EQ(DustLabel(*run), "Dust: " + std::to_string(dust));
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
        testsupport::QuitAsTheProgramDoes(game);
    }
    {
        const auto saved = scenario.SavedProfile("01");
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(saved->Name, "1");
        EXPECT_EQ(saved->CurrentDifficulty, durnhold::Difficulty::Hard);
        EXPECT_EQ(saved->DustQuantity, dust) << "the quit saved the Dust";
    }

    // The relaunch: Play, the first row's profile, into a run.
    {
        engine::input::InputSystem::Main().Reset();
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(scenario.Content(), scenario.Options(testsupport::MenuToRunScript(), Seed));
        game.Boot();
        ASSERT_TRUE(testsupport::RunUntilTheRunIsUp(game, log));
        const auto& profiles = game.Resolve<durnhold::ProfileEntityContainer>();
        ASSERT_NE(profiles.ChooseEntity, nullptr);
        EXPECT_EQ(profiles.ChooseEntity, profiles.ProfileAt(0)) << "the profile of the first row";
        EXPECT_EQ(profiles.ProfileAt(1), nullptr) << "no second profile was made";
        EXPECT_EQ(profiles.ChooseEntity->Name, "1");
        EXPECT_EQ(profiles.ChooseEntity->DustQuantity, dust);
        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        game.Frames(10);
        EXPECT_EQ(DustLabel(*run), "Dust: " + std::to_string(dust)) << "the HUD shows the saved balance";
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
        testsupport::QuitAsTheProgramDoes(game);
    }
    EXPECT_FALSE(std::filesystem::exists(scenario.Data() / "Saves" / "11.sav"));
    const auto saved = scenario.SavedProfile("01");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Name, "1");
    EXPECT_EQ(saved->CurrentDifficulty, durnhold::Difficulty::Hard);
    EXPECT_EQ(saved->DustQuantity, dust) << "the same profile and Dust after the relaunch";
}

} // namespace
