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
#include "game/ui/localization/Localization.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

// Boots a fresh headless game for each case, opens one window by its id through WindowsAggregator,
// and checks the resulting layout in numbers while also saving a picture of it. Frames are stepped
// undrawn until the window has had time to settle; then drawing is switched on for a single frame,
// which SavePng stores. The layout checks read RectTransform values from the live scene, not
// pixels, so they have to run while that game still exists. The data folder and the input system
// are shared by the whole process, so each case sets or resets them before it creates its game.
const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";

// A missing object or one without a RectTransform gives -1e9, a value no row has, so the
// comparison at the caller fails with a readable number instead of dereferencing null.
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
    // Outside the per-case TempDir, so the pictures outlive the test. Their names are fixed by
    // scene and size, so a later run writes to the same paths.
    const std::filesystem::path pictures = std::filesystem::temp_directory_path() / "durnhold-options";
    std::filesystem::create_directories(pictures);
    for (const char* sceneName : {"Menu", "Game"}) {
        for (const Size& s : sizes) {
            const std::string name = std::string(sceneName) + "-" + std::to_string(s.w) + "x" + std::to_string(s.h);
            SCOPED_TRACE(name);
            // Declared before the game and so destroyed after it: the folder outlasts everything
            // that may still write to it. A new one per pass keeps stored settings from reaching
            // the next.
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
                // The scene's name alone is not enough; the session's entities must be initialised
                // too before the window is opened over the run.
                ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Game" && game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); },
                                          3000));
            }
            game.Frames(2);
            durnhold::WindowsAggregator::SetWindow("options", false);
            durnhold::OptionsWindow* window = nullptr;
            // The condition also stores what it finds: window keeps the pointer from the frame in
            // which the search first succeeded, and all checks below use it.
            ASSERT_TRUE(game.RunUntil([&] { return (window = game.Scenes().Active()->FindFirst<durnhold::OptionsWindow>()) != nullptr; }, 60));
            // With the drawn frame below, 30 frames pass between finding the window and measuring
            // it.
            game.Frames(29);
            game.App().SetSkipDraw(false);
            game.Frames(1);
            // Saved before the layout checks, so a failing position still leaves its picture to
            // look at.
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
            // The exit button belongs to a run only: in the menu it must be absent, in the game it
            // sits at 15.
            if (std::string(sceneName) == "Menu")
                EXPECT_EQ(window->Owner().FindChild("Background/Exit Button"), nullptr);
            else
                EXPECT_FLOAT_EQ(Y(*window, "Background/Exit Button"), 15.0f);

            // On screen, whole and centred, every row inside the window.
            auto* background = window->Owner().FindChild("Background")->GetComponent<engine::ui::RectTransform>();
            ASSERT_TRUE(background->IsPlaced());
            // GetRect is in canvas units and the scale turns them into screen pixels. The centre
            // must come to 960 on the 1920 screen and 1200 on the 2400 one; the height is 250
            // units * 4 = 1000 pixels on both, as both are 1080 tall.
            const float scale = background->CanvasScale();
            const engine::Rect b = background->GetRect();
            EXPECT_NEAR((b.x + b.width / 2) * scale, s.w / 2.0f, 1.0f);
            EXPECT_NEAR(b.height * scale, 250.0f * 4.0f, 1.0f) << "the window's canvas is a quarter of 1080 tall";
            // Rows and window are compared in the same canvas units, so no scale is needed; the
            // 0.01 on the far edges allows for float rounding.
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

namespace {

// The key-binding window (reached by id) and the language screen, in the menu at 1920 x 1080: every row and
// button inside its window.
TEST(OptionsScreenshot, TheKeyBindingWindowAndTheLanguageScreenFitTheirWindows)
{
    const std::filesystem::path pictures = std::filesystem::temp_directory_path() / "durnhold-options";
    std::filesystem::create_directories(pictures);
    struct Case {
        const char* id;
        // Relative to the object named "<id> window", for example "keyBindings
        // window/Background/Content".
        const char* rows; // the parent of the rows
        size_t count;
    } cases[] = {{"keyBindings", "Background/Content", 11}, {"languageSelect", "Background/Buttons", 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        testsupport::TempDir data;
        engine::DataFolder::SetPath(data.Path());
        engine::input::InputSystem::Main().Reset();
        const std::string shot = (pictures / (std::string(c.id) + ".png")).string();
        testsupport::HeadlessGame game(Content, [&](engine::AppOptions& o) { o.screenshot = shot; });
        game.Boot();
        game.App().SetSkipDraw(true);
        ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Menu"; }, 600));
        game.Frames(2);
        durnhold::WindowsAggregator::SetWindow(c.id, false);
        // A fixed wait, since this window is looked up by its object name afterwards and not by a
        // component type.
        game.Frames(40);
        game.App().SetSkipDraw(false);
        game.Frames(1);
        EXPECT_TRUE(game.App().Render().SavePng(shot));
        std::cout << "Window picture: " << shot << "\n";
        durnhold::WindowsAggregator* manager = durnhold::WindowsAggregator::Instance();
        ASSERT_NE(manager, nullptr);
        engine::SceneObject* parent = nullptr;
        for (engine::SceneObject* root : game.Scenes().Active()->Roots())
            if (engine::SceneObject* found = root->FindChild(std::string(c.id) + " window/" + c.rows))
                parent = found;
        // The window may hang directly under a scene root or one level deeper, so the root's
        // children are tried when the first search finds nothing.
        if (!parent)
            for (engine::SceneObject* root : game.Scenes().Active()->Roots())
                for (engine::SceneObject* child : root->Children())
                    if (engine::SceneObject* found = child->FindChild(std::string(c.id) + " window/" + c.rows))
                        parent = found;
        ASSERT_NE(parent, nullptr);
        // The rows' parent lies directly under Background in both cases, so this is the rectangle
        // of the window's background.
        const engine::Rect box = parent->Parent()->GetComponent<engine::ui::RectTransform>()->GetRect();
        size_t shown = 0;
        for (engine::SceneObject* row : parent->Children()) {
            // Inactive children are neither measured nor counted.
            if (!row->ActiveSelf())
                continue;
            ++shown;
            const engine::Rect r = row->GetComponent<engine::ui::RectTransform>()->GetRect();
            EXPECT_GE(r.y, box.y) << row->Name();
            EXPECT_LE(r.y + r.height, box.y + box.height + 0.01f) << row->Name();
        }
        // Also keeps the loop above from passing with no rows to check.
        EXPECT_EQ(shown, c.count);
        EXPECT_EQ(durnhold::Localization::Language(), "English") << "nothing previews before the pointer moves";
    }
    engine::input::InputSystem::Main().Reset();
}

} // namespace
