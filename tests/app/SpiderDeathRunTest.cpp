// A run that ends with the Spider's death: Dust and a relic tier earned first (docking, the drill, the relic
// shop), then the hull destroyed; the death screen opens, its button leads back to the menu, and the profile
// comes back whole from its saved file in a fresh start of the game, with nothing of the run kept in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "game/core/health/HealthChangeContext.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/GameSave.h"
#include "game/core/save/ISaveRepository.h"
#include "game/core/scenes/LoadSceneButton.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "game/ui/windows/WindowsPool.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";
const std::string Script = DURNHOLD_SOURCE_DIR "/tests/app/scripts/spider-death.input";
constexpr const char* Record = "relic-spider-legs:1";

durnhold::Window* WindowNamed(const std::string& id)
{
    durnhold::WindowsAggregator* manager = durnhold::WindowsAggregator::Instance();
    return manager && manager->Pool() ? manager->Pool()->GetWindow(id) : nullptr;
}

struct Profile {
    int id = -1;
    std::string name;
    int dust = -1;
    std::vector<std::string> relics;
    durnhold::Difficulty difficulty = durnhold::Difficulty::Normal;
};

TEST(SpiderDeathRun, TheSpidersDeathShowsTheDeathScreenReturnsToTheMenuAndTheSavedProfileIsWhole)
{
    testsupport::TempDir dir;
    engine::DataFolder::SetPath(dir.Path());
    engine::input::InputSystem::Main().Reset();
    Profile before;
    {
        engine::ScopedCapture log;
        testsupport::HeadlessGame game(Content, Script);
        game.Boot();
        // Docked, drilled, the relic bought and the shop closed again.
        ASSERT_TRUE(game.RunUntil([&] { return log->Count("Close Shop") > 0; }, 3000));
        engine::Scene* run = game.Scenes().Find("Game");
        ASSERT_NE(run, nullptr);
        const auto& profiles = game.Resolve<durnhold::ProfileEntityContainer>();
        ASSERT_NE(profiles.ChooseEntity, nullptr);
        const durnhold::ProfileEntity& chosen = *profiles.ChooseEntity;
        ASSERT_EQ(std::count(chosen.BoughtRelics.begin(), chosen.BoughtRelics.end(), std::string(Record)), 1);

        // The hull gives out.
        durnhold::HealthChangeContext kill;
        run->Context()->Resolve<durnhold::SpiderEntity>().HealthInternal().Kill(kill);
        ASSERT_TRUE(game.RunUntil([&] { return WindowNamed("DeathScreen") && WindowNamed("DeathScreen")->IsOpened(); }, 600))
            << "the death screen";
        before = {chosen.Id, chosen.Name, chosen.DustQuantity, chosen.BoughtRelics, chosen.CurrentDifficulty};
        auto* back = WindowNamed("DeathScreen")->Owner().GetComponentInChildren<durnhold::LoadSceneButton>(true);
        ASSERT_NE(back, nullptr);
        back->Owner().GetComponent<engine::ui::Button>()->OnClick.Raise();
        ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Menu"; }, 900)) << "back at the menu";
        EXPECT_EQ(game.Scenes().Find("Game"), nullptr);
        game.Frames(30);
        game.Resolve<durnhold::ISaveRepository>().WaitForPendingWrites();
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    }
    engine::input::InputSystem::Main().Reset();

    // A fresh start reads the profile's file.
    testsupport::HeadlessGame again(Content);
    again.Boot();
    const std::shared_ptr<durnhold::GameSave> save =
        again.Resolve<durnhold::ISaveRepository>().GetOrLoad(std::to_string(before.id) + before.name);
    ASSERT_NE(save, nullptr) << "the profile's save file";
    ASSERT_NE(save->Profile, nullptr);
    EXPECT_EQ(save->Profile->Id, before.id);
    EXPECT_EQ(save->Profile->Name, before.name);
    EXPECT_EQ(save->Profile->DustQuantity, before.dust);
    EXPECT_EQ(save->Profile->BoughtRelics, before.relics);
    EXPECT_EQ(save->Profile->CurrentDifficulty, before.difficulty);
    engine::input::InputSystem::Main().Reset();
}

} // namespace
