// The built game in a window on a virtual display, as a player sees it: the menu and a run at the desktop's
// 1280 x 720 and at a phone's 2400 x 1080 with the phone layout on. The pictures are kept to be looked at; the
// menu's Play button sits in the middle of both, and the touch controls are drawn on the phone only.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

bool OnPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / program))
            return true;
    return false;
}

// A picture read back as RGBA, for looking at its pixels.
class Picture {
public:
    explicit Picture(const std::string& file)
    {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            m_Surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture()
    {
        if (m_Surface)
            SDL_FreeSurface(m_Surface);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Loaded() const { return m_Surface != nullptr; }
    int Width() const { return m_Surface ? m_Surface->w : 0; }
    int Height() const { return m_Surface ? m_Surface->h : 0; }

    // The share of pixels in the rectangle that are plainly green, as the Play and docking buttons are.
    double GreenShare(int x0, int y0, int x1, int y1) const
    {
        int green = 0, all = 0;
        for (int y = std::max(0, y0); y < std::min(Height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(Width(), x1); ++x) {
                const Uint8* p = static_cast<const Uint8*>(m_Surface->pixels) + y * m_Surface->pitch + x * 4;
                green += p[1] > p[0] + 30 && p[1] > p[2] + 40 ? 1 : 0;
                ++all;
            }
        return all ? static_cast<double>(green) / all : 0.0;
    }

private:
    SDL_Surface* m_Surface = nullptr;
};

struct Layout {
    const char* name;
    int width, height;
    bool mobile;
};

TEST(WindowedRun, TheMenuAndARunInAWindowAtTheDesktopAndThePhoneSizes)
{
    if (!OnPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed: no virtual display to open the window on";

    const Layout layouts[] = {{"1280x720", 1280, 720, false}, {"2400x1080", 2400, 1080, true}};
    const std::filesystem::path pictures = std::filesystem::temp_directory_path() / "durnhold-window";
    std::filesystem::create_directories(pictures);
    testsupport::TempDir dir;

    // Four windows at once, each on a display of its own, so the test takes as long as the longest of them: the
    // menu a second after the boot scene's 3 s, and a run begun from the menu by the input script.
    std::string command;
    for (const Layout& l : layouts)
        for (const bool run : {false, true}) {
            const std::string name = std::string(run ? "run-" : "menu-") + l.name;
            const std::filesystem::path data = dir.Path() / name;
            std::filesystem::create_directories(data);
            // The suite's dummy video driver would keep the game from opening its window.
            command += "env -u SDL_VIDEODRIVER xvfb-run -a -s \"-screen 0 2560x1440x24\" \"" DURNHOLD_EXECUTABLE "\" --content \"" DURNHOLD_SOURCE_DIR "/content\" --seed 7"
                       " --size " + std::string(l.name) + (l.mobile ? " --mobile" : "") + " --data-dir \"" + data.string() + "\""
                       + (run ? " --frames 900 --input-script \"" DURNHOLD_SOURCE_DIR "/tests/app/scripts/window-run-" + std::string(l.name) + ".input\""
                              : std::string(" --frames 260"))
                       + " --screenshot \"" + (pictures / (name + ".png")).string() + "\" >\"" + (data / "out.txt").string() + "\" 2>&1 & ";
        }
    command += "wait";
    for (const Layout& l : layouts)
        for (const char* kind : {"menu-", "run-"})
            std::filesystem::remove(pictures / (std::string(kind) + l.name + ".png"));
    ASSERT_EQ(std::system(command.c_str()), 0);

    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    IMG_Init(IMG_INIT_PNG);
    double dockingButton[2] = {};
    for (int i = 0; i < 2; ++i) {
        const Layout& l = layouts[i];
        SCOPED_TRACE(l.name);
        const std::string menuFile = (pictures / (std::string("menu-") + l.name + ".png")).string();
        const std::string runFile = (pictures / (std::string("run-") + l.name + ".png")).string();
        std::cout << "Window pictures: " << menuFile << " " << runFile << "\n";
        for (const char* kind : {"menu-", "run-"}) {
            std::ifstream in(dir.Path() / (std::string(kind) + l.name) / "durnhold.log");
            const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_NE(log.find("Durnhold starting in a window"), std::string::npos) << kind;
        }
        const Picture menu(menuFile), run(runFile);
        ASSERT_TRUE(menu.Loaded() && run.Loaded()) << "each window wrote its last frame";
        EXPECT_EQ(menu.Width(), l.width);
        EXPECT_EQ(menu.Height(), l.height);
        EXPECT_EQ(run.Width(), l.width);
        EXPECT_EQ(run.Height(), l.height);

        // The canvases scale with the window's height: one unit of the 1080-tall layout is s pixels.
        const double s = l.height / 1080.0;
        const int cx = l.width / 2, cy = static_cast<int>(450 * s);
        EXPECT_GT(menu.GreenShare(cx - static_cast<int>(100 * s), cy - static_cast<int>(20 * s), cx + static_cast<int>(100 * s), cy + static_cast<int>(20 * s)), 0.5)
            << "the Play button in the middle of the menu";
        // The docking button's place, 220 units up from the bottom and 40 in from the right, 160 square.
        const int right = l.width - static_cast<int>(60 * s), bottom = l.height - static_cast<int>(240 * s);
        dockingButton[i] = run.GreenShare(right - static_cast<int>(120 * s), bottom - static_cast<int>(120 * s), right, bottom);
    }
    EXPECT_LT(dockingButton[0], 0.05) << "no touch controls on the desktop";
    EXPECT_GT(dockingButton[1], 0.5) << "the docking button on the phone, the Spider by a cave entrance";
    IMG_Quit();
    SDL_Quit();
}

} // namespace
