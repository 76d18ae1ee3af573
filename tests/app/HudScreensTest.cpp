// The run's HUD and screens end to end: the HUD laid out at two screen sizes (the pictures are kept to be
// looked at), a talent bought through the tree window by script, the hull's death opening the death screen
// whose button returns to the menu with the profile saved, and the quit button saving before the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/health/HealthChangeContext.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/scenes/LoadSceneButton.h"
#include "game/screens/windows/OpenWindowIsNotEndGame.h"
#include "game/screens/windows/QuitGameButton.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowsAggregator.h"
#include "game/ui/windows/WindowsPool.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

namespace {

// Whole runs of the game are driven headless from input scripts, inside the test process. Each
// test boots a HeadlessGame, waits with RunUp until the run is ready, finds windows by id in the
// pool, then acts through their buttons or the Spider's health and checks windows, boxes and log
// lines. The data folder and the input system are shared by the whole process, so they are set
// before a game boots.
const std::filesystem::path Content = std::filesystem::path(DURNHOLD_SOURCE_DIR) / "content";
const std::string NewRunScript = DURNHOLD_SOURCE_DIR "/tests/app/scripts/new-run.input";
const std::string BuyTalentScript = DURNHOLD_SOURCE_DIR "/tests/app/scripts/buy-talent.input";

// A rectangle in screen pixels, y up.
struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    // The comparisons are strict, so boxes that only touch do not overlap: with x 0 and width 10
    // beside x 10, the test 10 < 10 fails.
    bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};

class HudScreensTest : public ::testing::Test {
protected:
    // Keys or devices left by an earlier test would otherwise reach the next script, so the input
    // system is cleared on both sides of a test.
    void SetUp() override
    {
        engine::DataFolder::SetPath(dir.Path());
        engine::input::InputSystem::Main().Reset();
    }
    void TearDown() override { engine::input::InputSystem::Main().Reset(); }

    static bool RunUp(testsupport::HeadlessGame& game)
    {
        // The scene name is tested first, so the session object is only resolved once the Game
        // scene is active. The limit turns a run that never starts into false, which the tests
        // assert on.
        return game.RunUntil([&] { return game.ActiveName() == "Game" && game.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 3000);
    }
    // Gives null while there is no aggregator or no pool, so it can be polled from the first
    // frame. Callers check the result before using it.
    static durnhold::Window* WindowNamed(const std::string& id)
    {
        durnhold::WindowsAggregator* manager = durnhold::WindowsAggregator::Instance();
        return manager && manager->Pool() ? manager->Pool()->GetWindow(id) : nullptr;
    }
    // Call it only after RunUp has succeeded: the Game scene is taken as present.
    static durnhold::SpiderEntity& Spider(testsupport::HeadlessGame& game)
    {
        return game.Scenes().Find("Game")->Context()->Resolve<durnhold::SpiderEntity>();
    }

    testsupport::TempDir dir;
};

// GetRect is in canvas units, and the canvas scale turns them into pixels: at a scale of 1.5, x 10
// and width 100 become x 15 and width 150.
Box ScreenBox(const engine::ui::RectTransform& r)
{
    const engine::Rect rect = r.GetRect();
    const float s = r.CanvasScale();
    return {rect.x * s, rect.y * s, rect.width * s, rect.height * s};
}

// The HUD's widgets by name, in screen pixels, and the boss countdown of the run's own canvas beside them.
std::map<std::string, Box> HudBoxes(durnhold::Window& hud, engine::Scene& run)
{
    // A widget that is missing or not yet placed is left out instead of getting an empty box. The
    // caller's check for eight entries, seven from the list and the boss timer, is what notices
    // it.
    std::map<std::string, Box> boxes;
    if (engine::SceneObject* timer = run.Find("BossHUD/BossTimer"))
        if (auto* r = timer->GetComponent<engine::ui::RectTransform>(); r && r->IsPlaced())
            boxes["BossTimer"] = ScreenBox(*r);
    const char* widgets[] = {"DayBar/Background", "HullBar/Background", "ShieldBar/Background", "ControlIcon", "WeaponIcon", "AbilityBar",
                             "DustCounter"};
    for (const char* name : widgets) {
        engine::SceneObject* o = hud.Owner().FindChild(name);
        auto* r = o ? o->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!r || !r->IsPlaced())
            continue;
        boxes[name] = ScreenBox(*r);
    }
    return boxes;
}

TEST_F(HudScreensTest, TheHudFitsBothScreenSizesWithoutOverlapsAndKeepsItsCornerDistances)
{
    // The height is the same in both, so only the horizontal anchoring can differ and y values
    // compare directly.
    struct Size {
        int w, h;
    } sizes[] = {{1920, 1080}, {2400, 1080}};
    std::map<std::string, Box> layouts[2];
    // Outside the test's own temporary folder, so the pictures outlast the run; the next run
    // overwrites them.
    const std::filesystem::path pictures = std::filesystem::temp_directory_path() / "durnhold-hud";
    std::filesystem::create_directories(pictures);
    for (int i = 0; i < 2; ++i) {
        const Size s = sizes[i];
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        // A folder for each size keeps the second run from starting with the profile saved by the
        // first. Declared before the game, it is also destroyed after it.
        testsupport::TempDir data;
        engine::DataFolder::SetPath(data.Path());
        const std::string shot = (pictures / ("hud-" + std::to_string(s.w) + "x" + std::to_string(s.h) + ".png")).string();
        // The menu's buttons stay centred on a wider screen; the script's clicks, written for 1920 x 1080, follow.
        testsupport::HeadlessGame game(Content, [&](engine::AppOptions& o) {
            o.inputScript = NewRunScript;
            o.width = s.w;
            o.height = s.h;
            o.sizeGiven = true;
            o.screenshot = shot;
        });
        game.Boot();
        game.App().SetSkipDraw(true); // the software surface draws only the picture's frame
        ASSERT_TRUE(RunUp(game));
        game.Frames(29);
        // Drawing is on for the last of the thirty frames only, which is the one SavePng stores.
        game.App().SetSkipDraw(false);
        game.Frames(1);
        ASSERT_EQ(game.App().ScreenWidth(), s.w);
        ASSERT_EQ(game.App().ScreenHeight(), s.h);
        EXPECT_TRUE(game.App().Render().SavePng(shot));
        std::cout << "HUD picture: " << shot << "\n";
        durnhold::Window* hud = WindowNamed("hud");
        ASSERT_NE(hud, nullptr);
        layouts[i] = HudBoxes(*hud, *game.Scenes().Find("Game"));
        ASSERT_EQ(layouts[i].size(), 8u) << "every widget laid out";
        for (const auto& [name, box] : layouts[i]) {
            EXPECT_GE(box.x, 0.0f) << name;
            EXPECT_GE(box.y, 0.0f) << name;
            // Half a pixel is allowed at the right and top edges for rounding in the scaled sums.
            EXPECT_LE(box.x + box.w, static_cast<float>(s.w) + 0.5f) << name;
            EXPECT_LE(box.y + box.h, static_cast<float>(s.h) + 0.5f) << name;
            // Comparing the names takes each pair once and never a box with itself: 28 pairs for
            // eight widgets.
            for (const auto& [other, otherBox] : layouts[i])
                if (name < other) {
                    EXPECT_FALSE(box.Overlaps(otherBox)) << name << " overlaps " << other;
                }
        }
    }
    // Bottom-left bars keep their distance to the left and bottom edges; the top-right counter to the top and
    // right; the top-centre icons and the bottom-centre bar stay centred.
    const float w0 = 1920.0f, w1 = 2400.0f, h = 1080.0f;
    // The lookups by name below would add an empty box for an unknown key; the size assertion
    // above has already ruled that out.
    for (const char* name : {"DayBar/Background", "HullBar/Background", "ShieldBar/Background"}) {
        EXPECT_FLOAT_EQ(layouts[0][name].x, layouts[1][name].x) << name;
        EXPECT_FLOAT_EQ(layouts[0][name].y, layouts[1][name].y) << name;
    }
    const Box& d0 = layouts[0]["DustCounter"];
    const Box& d1 = layouts[1]["DustCounter"];
    // The gap to the right edge is compared, not x: a counter ending at 1900 on the narrow screen
    // leaves 20, so it must end at 2380 on the wide one.
    EXPECT_FLOAT_EQ(w0 - (d0.x + d0.w), w1 - (d1.x + d1.w));
    EXPECT_FLOAT_EQ(h - (d0.y + d0.h), h - (d1.y + d1.h));
    for (const char* name : {"ControlIcon", "WeaponIcon", "AbilityBar"}) {
        const Box& a = layouts[0][name];
        const Box& b = layouts[1][name];
        // The offset of the box's centre from the screen's centre must match: x 930 with width 60
        // gives 0 at 1920, and at 2400 the same box needs x 1170.
        EXPECT_FLOAT_EQ(a.x + a.w / 2 - w0 / 2, b.x + b.w / 2 - w1 / 2) << name;
        EXPECT_FLOAT_EQ(a.y, b.y) << name;
    }
}

TEST_F(HudScreensTest, AScriptedRunOpensTheTalentTreeAndBuysATalent)
{
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(Content, BuyTalentScript);
    game.Boot();
    ASSERT_TRUE(RunUp(game));
    // Read before the purchase, so the later check measures the talent's own gain and not a fixed
    // total.
    const float hull = Spider(game).HealthInternal().Max();
    ASSERT_TRUE(game.RunUntil([&] { return log->Count("Talent ReinforcedHull bought") > 0; }, 900));
    EXPECT_FLOAT_EQ(Spider(game).HealthInternal().Max(), hull + 20.0f) << "the Spider took the talent";
    durnhold::Window* talents = WindowNamed("talents");
    ASSERT_NE(talents, nullptr);
    EXPECT_TRUE(talents->IsOpened());
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(HudScreensTest, TheHullsDeathOpensTheDeathScreenTheMenuKeyIsRefusedAndItsButtonReturnsToTheMenuSaved)
{
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(Content, NewRunScript);
    game.Boot();
    ASSERT_TRUE(RunUp(game));
    game.Frames(10);
    engine::Scene* run = game.Scenes().Find("Game");
    auto* menuKey = run->FindFirst<durnhold::OpenWindowIsNotEndGame>(true);
    ASSERT_NE(menuKey, nullptr);

    durnhold::HealthChangeContext kill;
    Spider(game).HealthInternal().Kill(kill);
    // The window is looked up anew on each poll, because it may not be in the pool until the death
    // has been handled.
    ASSERT_TRUE(game.RunUntil([&] { return WindowNamed("DeathScreen") && WindowNamed("DeathScreen")->IsOpened(); }, 600))
        << "the hull's death opens the death screen";
    // The handler is called directly, so the refusal has to come from the component itself and not
    // from a key that never arrived. The frames after it give a wrongly opened menu time to
    // appear.
    menuKey->OnGetKeyDown();
    game.Frames(5);
    EXPECT_TRUE(WindowNamed("gameMenu") == nullptr || !WindowNamed("gameMenu")->IsOpened()) << "no in-game menu for a dead Spider";

    auto* back = WindowNamed("DeathScreen")->Owner().GetComponentInChildren<durnhold::LoadSceneButton>(true);
    ASSERT_NE(back, nullptr);
    // The same line may already have been logged earlier in the run, so only growth over this
    // count proves a save.
    const size_t saves = log->Count("Saving profile with ID [0] and name [1].");
    back->Owner().GetComponent<engine::ui::Button>()->OnClick.Raise();
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveName() == "Menu"; }, 600));
    EXPECT_GT(log->Count("Saving profile with ID [0] and name [1]."), saves) << "the profile was saved on the way";
}

TEST_F(HudScreensTest, TheQuitButtonSavesTheProfilesBeforeTheGameEnds)
{
    engine::ScopedCapture log;
    testsupport::HeadlessGame game(Content, NewRunScript);
    game.Boot();
    ASSERT_TRUE(RunUp(game));
    durnhold::WindowsAggregator::SetWindow("gameMenu", false);
    // Waits for the focus, not just for the window to exist, before its button is used.
    ASSERT_TRUE(game.RunUntil([&] { return WindowNamed("gameMenu") && WindowNamed("gameMenu")->IsFocus; }, 120));
    auto* quit = WindowNamed("gameMenu")->Owner().GetComponentInChildren<durnhold::QuitGameButton>(true);
    ASSERT_NE(quit, nullptr);
    const size_t saves = log->Count("Saving profile with ID [0] and name [1].");
    quit->Owner().GetComponent<engine::ui::Button>()->OnClick.Raise();
    // No frame runs between the click and these checks, so both the save and the quit request must
    // happen inside the click itself.
    EXPECT_TRUE(game.App().QuitRequested());
    EXPECT_GT(log->Count("Saving profile with ID [0] and name [1]."), saves) << "saved before the process ends";
}

} // namespace
