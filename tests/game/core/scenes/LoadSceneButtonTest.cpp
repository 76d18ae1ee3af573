// The difficulty window's start buttons in the whole game: a click asks the switcher for its scene once, a second click
// while the switch runs is dropped, and a button switched off neither reacts nor looks pressable.
#include "game/core/scenes/LoadSceneButton.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/core/async/UIButtonAwaiter.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

static_assert(ClickableButton<engine::ui::Button>, "the toolkit's button is what click awaiters wait on");

TEST(LoadSceneButton, AClickSwitchesOnceAndAnInactiveButtonDoesNothing)
{
    testsupport::HeadlessGame game(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content");
    game.Boot();
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Menu"; }, 600));
    game.Frames(1); // the menu's window opens on its first frame
    WindowsAggregator::SetWindow("difficulty", true);
    LoadSceneButton* play = nullptr;
    game.RunUntil([&] { return (play = game.Scenes().Active()->FindFirst<LoadSceneButton>()) != nullptr; }, 60);
    ASSERT_NE(play, nullptr) << "the difficulty window's first button";
    auto* button = play->Owner().GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return button->IsInteractable(); }, 60)) << "pressable once the window has faded in";
    EXPECT_EQ(play->loadingSceneName, "Game");
    EXPECT_TRUE(play->isNeedInitSession);
    EXPECT_TRUE(play->IsActive());

    engine::ScopedCapture log;
    play->SetIsActive(false);
    EXPECT_FALSE(button->Interactable());
    button->OnClick.Raise();
    EXPECT_FALSE(game.Resolve<LoadSceneEntity>().IsLoading());
    play->SetIsActive(true);
    EXPECT_TRUE(button->IsInteractable());
    button->Press();
    button->Press();
    EXPECT_TRUE(game.Resolve<LoadSceneEntity>().IsLoading());
    EXPECT_EQ(log->Count("Scene switch from Menu to Game started"), 1u);
}

} // namespace
} // namespace durnhold
