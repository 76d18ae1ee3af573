// The options window as a player sees it, in the menu and in a run, on a 16:9 and on a wider screen: the
// pictures are kept to be looked at; the rows this build takes off are gone, the rest sit where the phone
// layout puts them, and the window stays whole and centred on the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/screens/settings/OptionsWindow.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";

float Y(durnhold::OptionsWindow& window, const char* path)
{
    engine::SceneObject* o = window.Owner().FindChild(path);
    auto* r = o ? o->GetComponent<engine::ui::RectTransform>() : nullptr;
    return r ? r->AnchoredPosition.y : -1e9f;
}

TEST(OptionsScreenshot, TheOptionsWindowInTheMenuAndTheGameOnTwoScreenSizes)
{
    struct Size {
        int w, h;
    } sizes[] = {{1920, 1080}, {2400, 1080}};
    const std::filesystem::path pictures = std::filesystem::temp_directory_path() / "durnhold-options";
    std::filesystem::create_directories(pictures);
    for (const char* sceneName : {"Menu", "Game"}) {
        for (const Size& s : sizes) {
            const std::string name = std::string(sceneName) + "-" + std::to_string(s.w) + "x" + std::to_string(s.h);
            SCOPED_TRACE(name);
            testsupport::TempDir data;
            engine::DataFolder::SetPath(data.Path());
            engine::input::InputSystem::Main().Reset();
            const std::string shot = (pictures / ("options-" + name + ".png")).string();
            testsupport::HeadlessGame game(Content, [&](engine::AppOptions& o) {
                o.screenshot = shot; // the software surface draws the picture
                o.width = s.w;
                o.height = s.h;
                o.sizeGiven = true;
                o.seed = 4;
            });
            game.Boot();
            game.App().SetSkipDraw(true);
            ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Menu"; }, 600));
            if (std::string(sceneName) == "Game") {
                game.Resolve<durnhold::LoadSceneEntity>().LoadSceneAsync("Game", true);
                ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Game" && game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); },
                                          3000));
            }
            game.Frames(2);
            durnhold::WindowsAggregator::SetWindow("options", false);
            durnhold::OptionsWindow* window = nullptr;
            ASSERT_TRUE(game.RunUntil([&] { return (window = game.Scenes().Active()->FindFirst<durnhold::OptionsWindow>()) != nullptr; }, 60));
            game.Frames(29);
            game.App().SetSkipDraw(false);
            game.Frames(1);
            EXPECT_TRUE(game.App().Render().SavePng(shot));
            std::cout << "Options picture: " << shot << "\n";

            for (const char* removed : {"Background/Content/Resolution", "Background/Content/Windowed", "Background/Content/SteamDeck",
                                        "Background/InputSettings"})
                EXPECT_EQ(window->Owner().FindChild(removed), nullptr) << removed;
            EXPECT_FLOAT_EQ(Y(*window, "Background/Content/Sound"), 60.0f);
            EXPECT_FLOAT_EQ(Y(*window, "Background/Content/Music"), 20.0f);
            EXPECT_FLOAT_EQ(Y(*window, "Background/Content/Language"), 110.0f);
            EXPECT_FLOAT_EQ(Y(*window, "Background/Content/Difficulty"), 55.0f);
            EXPECT_FLOAT_EQ(Y(*window, "Background/Accept Button"), 45.0f);
            if (std::string(sceneName) == "Menu")
                EXPECT_EQ(window->Owner().FindChild("Background/Exit Button"), nullptr);
            else
                EXPECT_FLOAT_EQ(Y(*window, "Background/Exit Button"), 15.0f);

            // On screen, whole and centred, every row inside the window.
            auto* background = window->Owner().FindChild("Background")->GetComponent<engine::ui::RectTransform>();
            ASSERT_TRUE(background->IsPlaced());
            const float scale = background->CanvasScale();
            const engine::Rect b = background->GetRect();
            EXPECT_NEAR((b.x + b.width / 2) * scale, s.w / 2.0f, 1.0f);
            EXPECT_NEAR(b.height * scale, 250.0f * 4.0f, 1.0f) << "the window's canvas is a quarter of 1080 tall";
            for (const char* row : {"Background/Content/Sound", "Background/Content/Music", "Background/Content/Language",
                                    "Background/Content/Difficulty", "Background/Accept Button"}) {
                const engine::Rect r = window->Owner().FindChild(row)->GetComponent<engine::ui::RectTransform>()->GetRect();
                EXPECT_GE(r.x, b.x) << row;
                EXPECT_GE(r.y, b.y) << row;
                EXPECT_LE(r.x + r.width, b.x + b.width + 0.01f) << row;
                EXPECT_LE(r.y + r.height, b.y + b.height + 0.01f) << row;
            }
        }
    }
    engine::input::InputSystem::Main().Reset();
}

} // namespace
