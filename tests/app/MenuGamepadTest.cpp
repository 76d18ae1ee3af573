// The menu by pad: a headless run whose input script presses the south button twice (the first press
// switches the input mode) presses Play through its confirm receiver, and two more presses take the first
// highlighted buttons of the profile and difficulty screens into a run; and a run that goes Menu, Game, Menu
// and Game again by pad presses, so the first menu's navigation controller is gone while presses go on.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "game/DurnholdGame.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "tests/support/MobileSwitch.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* PlayPressed = "GamepadReciever\tPlayConfirmReceiver: Pressing clicks PlayButton";

TEST(MenuGamepad, TwoSouthPressesInTheScriptPressPlayThroughItsReceiver)
{
    // On a phone the menu scene highlights nothing, so the profile screen's buttons (which have no receivers)
    // take no confirm and the run does not start; the receiver on Play works on both.
    struct Case {
        bool mobile;
        size_t runs;
    } cases[] = {{false, 1}, {true, 0}};
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        // The menu is up by frame 300 (3 s of boot, the load and the window's fade).
        dir.Write("script.txt", "300 <Gamepad>/buttonSouth 1\n302 <Gamepad>/buttonSouth 0\n"
                                "310 <Gamepad>/buttonSouth 1\n312 <Gamepad>/buttonSouth 0\n"
                                "360 <Gamepad>/buttonSouth 1\n362 <Gamepad>/buttonSouth 0\n"
                                "410 <Gamepad>/buttonSouth 1\n412 <Gamepad>/buttonSouth 0\n");
        engine::DataFolder::SetPath(dir.Path());
        engine::input::InputSystem::Main().Reset();
        engine::AppOptions options;
        options.headless = true;
        options.mobile = c.mobile;
        options.frames = 440;
        options.contentDir = DURNHOLD_SOURCE_DIR "/content";
        options.inputScript = (dir.Path() / "script.txt").string();
        engine::ScopedCapture log;
        {
            const testsupport::MobileSwitch restore(false); // the run sets the switch from its options
            engine::Application app(options);
            durnhold::DurnholdGame game;
            EXPECT_EQ(app.Run(game), 0);
        }
        EXPECT_EQ(log->Count(PlayPressed), 1u) << "mobile " << c.mobile;
        EXPECT_EQ(log->Count("Scene switch from Menu to Game started"), c.runs) << "mobile " << c.mobile;
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u) << "mobile " << c.mobile;
        engine::input::InputSystem::Main().Reset();
    }
}

// Presses pad buttons on its own timetable: south twice in each menu and once more on each of its screens, east and south in the game, and asks for
// the menu again once the game is up.
class PadScript final : public engine::IGame {
public:
    void Boot(engine::Application& app) override
    {
        m_Game.Boot(app);
        auto& switcher = m_Game.ProjectContainer()->Resolve<durnhold::LoadSceneEntity>();
        switcher.LoadingCompleted.Add([this] { ++Completed; });
        m_Stage = app.AddStage(engine::FrameStage::Update, [this, &app, &switcher] {
            engine::Scene* active = app.Scenes().Active();
            if (!active || switcher.IsLoading())
                return;
            if (active->Name() != m_Scene) {
                m_Scene = active->Name();
                m_Idle = 0;
            }
            ++m_Idle;
            if (m_Scene == "Menu")
                for (int at : {100, 110, 160, 210})
                    Tap("<Gamepad>/buttonSouth", at);
            if (m_Scene == "Game") {
                for (int at : {30, 40})
                    Tap("<Gamepad>/buttonEast", at);
                Tap("<Gamepad>/buttonSouth", 50);
                if (m_Idle == 60 && Completed == 1)
                    switcher.LoadSceneAsync("Menu", false);
                if (m_Idle == 60 && Completed == 3)
                    app.Quit();
            }
        });
    }
    void Shutdown(engine::Application& app) override
    {
        app.RemoveStage(m_Stage);
        m_Game.Shutdown(app);
    }

    int Completed = 0;

private:
    // Down at the given frame of the scene, up two frames later.
    void Tap(const char* path, int at)
    {
        const auto control = engine::input::InputControlPath::Parse(path);
        if (m_Idle == at)
            engine::input::InputSystem::Main().QueueValue(*control, {1.0f, 0.0f});
        if (m_Idle == at + 2)
            engine::input::InputSystem::Main().QueueValue(*control, {0.0f, 0.0f});
    }

    durnhold::DurnholdGame m_Game;
    std::size_t m_Stage = 0;
    int m_Idle = 0;
    std::string m_Scene;
};

TEST(MenuGamepad, PadPressesGoOnAcrossMenuGameAndMenuAgainWithEachMenuItsOwnController)
{
    testsupport::TempDir data;
    engine::DataFolder::SetPath(data.Path());
    engine::input::InputSystem::Main().Reset();
    engine::input::InputSystem::Main().AddDevice(engine::input::DeviceLayout::Gamepad, "Scripted Gamepad");
    engine::AppOptions options;
    options.headless = true;
    options.contentDir = DURNHOLD_SOURCE_DIR "/content";
    options.frames = 4000; // a guard: the script quits long before
    engine::ScopedCapture log;
    {
        engine::Application app(options);
        PadScript script;
        EXPECT_EQ(app.Run(script), 0);
        EXPECT_TRUE(app.QuitRequested()) << "the script reached its end";
        EXPECT_EQ(script.Completed, 3);
    }
    EXPECT_EQ(log->Count(PlayPressed), 2u) << "each menu's Play, once";
    EXPECT_EQ(log->Count("Scene switch from Menu to Game started"), 2u);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    engine::input::InputSystem::Main().Reset();
}

} // namespace
