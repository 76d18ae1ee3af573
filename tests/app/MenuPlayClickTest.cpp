// The whole game headless with an input script that clicks the menu's Play button, once with the mouse and
// once with a finger: either opens the profile screen, which reads the profile slots, and no run starts yet. The runs write a screenshot, so only their last
// frame is drawn: the clicks rely on the layout of frames that are not.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/DurnholdGame.h"
#include "tests/support/TempDir.h"

namespace {

TEST(MenuPlayClick, ClickingPlayByMouseOrByTouchOpensTheProfileScreen)
{
    // The menu is up by frame 300 (3 s of boot, the load and the window's fade); Play sits at the centre of
    // the screen, 630 pixels from the bottom.
    struct Case {
        const char* how;
        const char* script;
    } cases[] = {
        {"mouse", "300 <Mouse>/position 960 630\n302 <Mouse>/leftButton 1\n304 <Mouse>/leftButton 0\n"},
        {"touch", "300 touch began 1 960 630\n303 touch ended 1 960 630\n"},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        dir.Write("script.txt", c.script);
        engine::DataFolder::SetPath(dir.Path());
        engine::input::InputSystem::Main().Reset();
        engine::AppOptions options;
        options.headless = true;
        options.frames = 330;
        options.contentDir = DURNHOLD_SOURCE_DIR "/content";
        options.inputScript = (dir.Path() / "script.txt").string();
        options.screenshot = (dir.Path() / "last.png").string();
        engine::ScopedCapture log;
        {
            engine::Application app(options);
            durnhold::DurnholdGame game;
            EXPECT_EQ(app.Run(game), 0) << c.how;
        }
        EXPECT_EQ(log->Count("[ProfileEntityContainer] Updating Profiles"), 1u) << c.how;
        EXPECT_EQ(log->Count("Scene switch from Menu to Game started"), 0u) << c.how;
        EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u) << c.how;
        engine::input::InputSystem::Main().Reset();
    }
}

} // namespace
