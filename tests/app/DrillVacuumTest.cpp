// A run from the menu with the hero's tools, as the Spider's script goes: the Spider docks at the cave
// entrance and lets the hero out; the hero walks into the entrance, drills the ore block in front of it until
// it dies (the model's cell becomes free, 9), vacuums the ore it spilled, walks back to the Spider and
// unloads; the wallet gains what was stored and the HUD's wallet shows it. The world is seeded, so the ore
// lies where the script aims.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <string>

#include "engine/app/AppOptions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Label.h"
#include "game/abilities/drill/UnitDrillingEntity.h"
#include "game/abilities/hoover/ResourceHooverEntity.h"
#include "game/abilities/hoover/ResourceHooverUI.h"
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/scrap/ScrapProvider.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"
#include "game/worldgen/metadata/WorldMetadata.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

// Replays one input script through the game twice: inside the test process, where the state is
// checked at chosen frames, and as a separate program, where the exit code and the log file are
// checked. Both runs share the content folder, script and seed below, since the script's timing
// and aim fit only that world. The in-process checks go by absolute frame number and build on each
// other: the cell is filled and then free, the ore is stored and then paid into the wallet. A
// change to the script or the seed therefore means choosing those frame numbers anew.
const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";
const std::string Script = DURNHOLD_SOURCE_DIR "/tests/app/scripts/drill-vacuum.input";
constexpr std::uint64_t Seed = 7; // the starting branch has iron right of its entrance

TEST(DrillVacuum, TheHeroDrillsAnOreBlockVacuumsTheOreUnloadsItAtTheSpiderAndTheWalletShowsIt)
{
    testsupport::TempDir dir;
    engine::DataFolder::SetPath(dir.Path());
    // The input system is one shared object. It is cleared here as well as at the end, because a
    // failed ASSERT leaves the test before the last line.
    engine::input::InputSystem::Main().Reset();
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(Content, [](engine::AppOptions& o) {
        o.inputScript = Script;
        o.seed = Seed;
    });
    game.Boot();
    // Waits for an absolute frame count, not for a number of further frames, so calls must go in
    // rising order; a frame already passed returns true at once.
    auto frameAt = [&](unsigned long long frame) { return game.RunUntil([&] { return engine::Time::FrameCount() >= frame; }, 3000); };

    ASSERT_TRUE(frameAt(1800));
    engine::Scene* run = game.Scenes().Find("Game");
    ASSERT_NE(run, nullptr);
    auto& spider = run->Context()->Resolve<durnhold::SpiderEntity>();
    auto& world = run->Context()->Resolve<durnhold::WorldEntity>();
    auto& player = run->Context()->Resolve<durnhold::PlayerEntity>();
    auto& wallet = run->Context()->Resolve<durnhold::PlayerWalletEntity>();
    auto& scrap = run->Context()->Resolve<durnhold::ScrapProvider>();
    EXPECT_EQ(spider.CurrentStatus(), durnhold::SpiderStatus::WaitingInSpider) << "docked, the hero is out";
    auto* drill = player.GetAbility<durnhold::UnitDrillingEntity>();
    auto* vacuum = player.GetAbility<durnhold::ResourceHooverEntity>();
    ASSERT_NE(drill, nullptr);
    ASSERT_NE(vacuum, nullptr);
    ASSERT_NE(drill->Gun(), nullptr) << "the hero carries the gun";
    ASSERT_NE(vacuum->Indicator(), nullptr) << "and the storage indicator";
    durnhold::DungeonBranchEntity* branch = world.CurrentBranch();
    ASSERT_NE(branch, nullptr);
    ASSERT_NE(branch->Metadata(), nullptr);
    const int enterHeight = branch->Metadata()->EnterHeight;
    // Checked before the drilling so that the 9 found in this same cell at frame 1900 proves a
    // change, not a cell that was free from the start.
    EXPECT_NE(branch->Metadata()->Blocks.At(1, enterHeight), 9) << "the ore block stands right of the entrance";

    int announcements = 0;
    std::size_t announced = 0;
    // Listening must begin before the unloading. The handle is declared after the two counters it
    // writes to, so it is destroyed before them.
    auto listen = scrap.OnScrapResources.AddScoped([&](const durnhold::ScrapProvider::ResourceList& list) {
        ++announcements;
        announced += list.size();
    });

    ASSERT_TRUE(frameAt(1850));
    EXPECT_GT(player.HeroPosition()->x, 0.0f) << "the hero walked into the entrance";
    ASSERT_TRUE(frameAt(1900));
    EXPECT_EQ(branch->Metadata()->Blocks.At(1, enterHeight), 9) << "the drill broke the ore block";
    EXPECT_FALSE(world.LevelResources().empty()) << "its ore lies loose";

    ASSERT_TRUE(frameAt(2005));
    // The count is kept now because the storage is empty by frame 2100; the list, wallet and label
    // checks below all compare with it.
    const std::size_t stored = vacuum->Storage().size();
    EXPECT_GE(stored, 1u) << "the vacuum took the ore in";
    EXPECT_TRUE(vacuum->Indicator()->IsPanelShown());
    // EXPECT_GE above does not stop the test, so an empty storage must not reach front(); the null
    // then ends it at the ASSERT.
    const durnhold::DraggingResourceDescription* ore = stored ? vacuum->Storage().front() : nullptr;
    ASSERT_NE(ore, nullptr);
    EXPECT_EQ(ore->Name, "Iron");
    // Starting from 0 lets the later equality stand for the gain: with 2 pieces stored, the wallet
    // must go from 0 to 2.
    EXPECT_EQ(wallet[ore->ResourceTag], 0);

    ASSERT_TRUE(frameAt(2100));
    EXPECT_TRUE(vacuum->Storage().empty()) << "unloaded at the Spider";
    EXPECT_FALSE(vacuum->Indicator()->IsPanelShown());
    // The whole load arrives as one list; pieces announced singly would give the right sum but too
    // many announcements.
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(announced, stored);
    EXPECT_EQ(wallet[ore->ResourceTag], static_cast<int>(stored)) << "the wallet gained what was stored";
    engine::SceneObject* label = run->Find("Wallet/Iron/Amount");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->ActiveInHierarchy()) << "the HUD shows the iron";
    ASSERT_NE(label->GetComponent<engine::ui::Label>(), nullptr);
    EXPECT_EQ(label->GetComponent<engine::ui::Label>()->Text(), std::to_string(stored));

    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    engine::input::InputSystem::Main().Reset();
}

// The same script through the program, as a developer would replay it.
TEST(DrillVacuum, TheProgramPlaysTheScriptHeadlessAndExitsCleanly)
{
    testsupport::TempDir dir;
    // The 2200 frames run past 2100, the last frame checked above. The quotes keep paths with
    // spaces whole.
    const std::string command = std::string("\"") + DURNHOLD_EXECUTABLE + "\" --headless --frames 2200 --seed " + std::to_string(Seed)
                                + " --content \"" + Content.string() + "\" --data-dir \"" + dir.Path().string() + "\" --input-script \""
                                + Script + "\" 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream file(dir.Path() / "durnhold.log");
    std::stringstream log;
    log << file.rdbuf();
    // A log that could not be opened also reads as empty, and the search for errors below would
    // then pass without having looked at anything.
    EXPECT_FALSE(log.str().empty());
    EXPECT_EQ(log.str().find("[error]"), std::string::npos) << log.str();
}

} // namespace
