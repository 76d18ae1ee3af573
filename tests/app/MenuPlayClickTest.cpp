// The whole game headless with an input script that clicks the menu's Play button, once with the mouse and
// once with a finger: either opens the profile screen, which reads the profile slots, and no run starts yet. The runs write a screenshot, so only their last
// frame is drawn: the clicks rely on the layout of frames that are not. The script's positions are written
// for 1920 x 1080 and land on the same button in a desktop window of 1280 x 720 and on a 2400 x 1080 phone.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <string>

#include "engine/app/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/DurnholdGame.h"
#include "tests/support/MobileSwitch.h"
#include "tests/support/TempDir.h"

namespace {

TEST(MenuPlayClick, ClickingPlayByMouseOrByTouchOpensTheProfileScreen)
{
    // The menu is up by frame 300 (3 s of boot, the load and the window's fade); Play sits at the centre of
    // the screen, 630 pixels from the bottom.
    const char* mouse = "300 <Mouse>/position 960 630\n302 <Mouse>/leftButton 1\n304 <Mouse>/leftButton 0\n";
    const char* touch = "300 touch began 1 960 630\n303 touch ended 1 960 630\n";
    struct Case {
        const char* how;
        const char* script;
        int width = 0, height = 0; // 0: the headless 1920 x 1080
        bool mobile = false;
    } cases[] = {
        {"mouse", mouse},
        {"touch", touch},
        {"mouse at 1280 x 720", mouse, 1280, 720},
        {"mouse at 2400 x 1080", mouse, 2400, 1080},
        {"touch on a 2400 x 1080 phone", touch, 2400, 1080, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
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
        if (c.width > 0) {
            options.width = c.width;
            options.height = c.height;
            options.sizeGiven = true;
        }
        options.mobile = c.mobile;
        engine::ScopedCapture log;
        {
            const testsupport::MobileSwitch restore(false); // the run sets the switch from its options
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

// Light pixels (a pale panel, a gold or white text) inside a rectangle of the picture, from its top-left.
int LightPixels(const std::string& png, int left, int top, int width, int height)
{
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded)
        return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int count = 0;
    for (int y = top; y < top + height && y < s->h; ++y)
        for (int x = left; x < left + width && x < s->w; ++x) {
            const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            count += p[0] > 180 && p[1] > 150 && p[2] > 90;
        }
    SDL_FreeSurface(s);
    return count;
}

// Between the main menu's fade-out and the profile screen's fade-in the menu's picture stands alone: the sky
// above the Spider holds no blank sign where the windows' titles were.
TEST(MenuPlayClick, BetweenTheMenuAndTheProfileScreenTheSkyShowsNoBlankSign)
{
    testsupport::TempDir dir;
    dir.Write("script.txt", "300 <Mouse>/position 960 630\n302 <Mouse>/leftButton 1\n304 <Mouse>/leftButton 0\n");
    engine::DataFolder::SetPath(dir.Path());
    engine::input::InputSystem::Main().Reset();
    engine::AppOptions options;
    options.headless = true;
    options.frames = 320; // the main menu is gone, the profile screen not yet shown
    options.contentDir = DURNHOLD_SOURCE_DIR "/content";
    options.inputScript = (dir.Path() / "script.txt").string();
    options.screenshot = (dir.Path() / "between.png").string();
    engine::ScopedCapture log;
    {
        engine::Application app(options);
        durnhold::DurnholdGame game;
        EXPECT_EQ(app.Run(game), 0);
    }
    // The upper middle of the screen, where the main menu's title and the profile screen's heading stand: the
    // menu still up or the profile screen already shown would light it as well.
    EXPECT_EQ(LightPixels(options.screenshot, 560, 60, 800, 260), 0);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    engine::input::InputSystem::Main().Reset();
}

} // namespace
