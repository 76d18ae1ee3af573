// The profile screen by pad, on the menu's own templates: east on a chosen profile asks to delete it (no
// closable menu takes the cancel, so the second action goes through), and east on the question answers No
// through its cancel receiver, once, without asking again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/ui/gamepad/GamepadSelectable.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"
#include "game/ui/profile/ChooseProfileElement.h"
#include "game/ui/profile/ChooseProfileWindow.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

class ProfileScreenPadTest : public ::testing::Test {
protected:
    ProfileScreenPadTest()
    {
        engine::DataFolder::SetPath(dir.Path());
        engine::input::InputSystem::Main().Reset();
        engine::input::InputSystem::Main().AddDevice(engine::input::DeviceLayout::Gamepad, "Scripted Gamepad");
        game = std::make_unique<testsupport::HeadlessGame>(std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content");
        game->Boot();
    }
    ~ProfileScreenPadTest() override
    {
        game.reset();
        engine::input::InputSystem::Main().Reset();
    }
    // Down in one frame, up in the next.
    void Press(const char* path)
    {
        const auto control = engine::input::InputControlPath::Parse(path);
        engine::input::InputSystem::Main().QueueValue(*control, {1.0f, 0.0f});
        game->Frames(1);
        engine::input::InputSystem::Main().QueueValue(*control, {0.0f, 0.0f});
        game->Frames(1);
    }

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::HeadlessGame> game;
};

TEST_F(ProfileScreenPadTest, EastAsksToDeleteTheChosenProfileAndEastAgainAnswersNo)
{
    ASSERT_TRUE(game->RunUntil([&] { return game->ActiveName() == "Menu"; }, 600));
    game->Frames(1);
    WindowsAggregator::SetWindow("chooseProfile", true);
    ChooseProfileWindow* window = nullptr;
    ASSERT_TRUE(game->RunUntil([&] { return (window = game->Scenes().Active()->FindFirst<ChooseProfileWindow>()) != nullptr; }, 60));
    game->Frames(20); // faded in
    for (int i = 0; i < 3; ++i)
        window->Row(i)->Create()->OnClick.Raise();
    auto& profiles = game->Resolve<ProfileEntityContainer>();
    ASSERT_NE(profiles.ProfileAt(1), nullptr);
    // A new profile moves on to the difficulty screen: back to the profiles.
    game->Frames(30);
    WindowsAggregator::SetWindow("chooseProfile", true);
    game->Frames(30);
    Press("<Gamepad>/buttonWest"); // the first input only switches the mode
    GamepadSelectableGroup* main = window->MainGroup();
    ASSERT_NE(main, nullptr);
    main->SetSelected(window->Row(1)->Choose()->Owner().GetComponent<GamepadSelectable>(), false);
    game->Frames(10);

    engine::ScopedCapture log;
    Press("<Gamepad>/buttonEast");

    EXPECT_TRUE(window->IsConfirming()) << "the second action pressed Remove";
    game->Frames(10);
    Press("<Gamepad>/buttonEast");
    EXPECT_EQ(log->Count("GamepadReciever\tNoCancelReceiver: Pressing clicks No"), 1u);
    EXPECT_FALSE(window->IsConfirming()) << "No closed the question";
    EXPECT_NE(profiles.ProfileAt(1), nullptr) << "nothing was removed";
    game->Frames(10);
    EXPECT_FALSE(window->IsConfirming()) << "the same press did not ask again";
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

} // namespace
} // namespace durnhold
