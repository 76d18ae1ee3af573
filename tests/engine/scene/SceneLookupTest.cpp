// Looking objects up by path over every loaded scene, and the display's modes and full-screen state.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"

namespace {

TEST(SceneLookup, APathIsFoundInWhicheverLoadedSceneHoldsItTheKeptSceneFirst)
{
    engine::SceneManager scenes;
    engine::Scene& menu = scenes.CreateScene("Menu", 1);
    engine::Scene& game = scenes.CreateScene("Game", 3);
    engine::SceneObject& aggregator = game.CreateObject("WindowsAggregator");
    engine::SceneObject& info = game.CreateObject("gameInfo window", &aggregator);
    engine::SceneObject& settings = game.CreateObject("SettingsButton", &info);
    settings.AddComponent<engine::ui::Button>();
    // The same root name again, without children, in the scene loaded first: the full path must
    // still be found in Game, so a scene that holds only part of it doesn't end the search.
    menu.CreateObject("WindowsAggregator");

    EXPECT_EQ(scenes.FindObject("WindowsAggregator/gameInfo window/SettingsButton"), &settings);
    EXPECT_EQ(scenes.FindObject("WindowsAggregator"), menu.Find("WindowsAggregator")) << "load order";
    // Made last, yet found first: the kept scene is searched before the loaded ones, whatever the
    // order of creation.
    engine::SceneObject& kept = scenes.Persistent().CreateObject("WindowsAggregator");
    EXPECT_EQ(scenes.FindObject("WindowsAggregator"), &kept);
    EXPECT_EQ(scenes.FindObject("WindowsAggregator/nothing"), nullptr);
    EXPECT_EQ(scenes.FindFirstActive<engine::ui::Button>(), settings.GetComponent<engine::ui::Button>());
    // Only the parent is switched off. The button goes unfound because the search asks for
    // activity through the whole hierarchy, not just on its own object.
    info.SetActive(false);
    EXPECT_EQ(scenes.FindFirstActive<engine::ui::Button>(), nullptr);
}

TEST(DisplayModes, WithoutADisplayTheFixedListIsReadAndTheFullScreenStateIsRemembered)
{
    const auto& modes = engine::Screen::DisplayModes();
    ASSERT_EQ(modes, engine::Screen::HeadlessDisplayModes());
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes.front(), (engine::DisplayMode{1280, 720}));
    EXPECT_NE(std::find(modes.begin(), modes.end(), engine::DisplayMode{1920, 1080}), modes.end());
    // The override replaces the list rather than adding to it, and stays until it is cleared.
    engine::Screen::SetDisplayModesOverride({{800, 600}});
    EXPECT_EQ(engine::Screen::DisplayModes().size(), 1u);
    engine::Screen::ClearDisplayModesOverride();
    EXPECT_EQ(engine::Screen::DisplayModes(), engine::Screen::HeadlessDisplayModes());

    // Screen keeps these states statically, for the whole process, so the test flips whatever it
    // finds and puts it back.
    const bool was = engine::Screen::FullScreen();
    engine::Screen::SetFullScreen(!was);
    EXPECT_EQ(engine::Screen::FullScreen(), !was);
    engine::Screen::SetFullScreen(was);
    engine::Screen::SetCursorLocked(true);
    EXPECT_TRUE(engine::Screen::CursorLocked());
    engine::Screen::SetCursorLocked(false);
    EXPECT_FALSE(engine::Screen::CursorLocked());
}

} // namespace
