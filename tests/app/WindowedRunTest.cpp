// The built game in a window on a virtual display, as a player sees it: the menu and a run at the desktop's
// 1280 x 720 and at a phone's 2400 x 1080 with the phone layout on. The pictures are kept to be looked at; the
// menu's Play button sits in the middle of both, and the touch controls are drawn on the phone only.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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

// Each window's game, from its start to its exit.
constexpr int LaunchSeconds = 50;

struct Layout {
    const char* name;
    int width, height;
    bool mobile;
};

// The game on a virtual display of its own, given as long as a window should ever need. A game that hangs is
// ended by its own time limit, and xvfb-run then takes its display down and its files away; a display that
// never comes up is ended by the outer limit, which takes the launch's whole process group. Either fails the
// test and leaves nothing running. The game gets the test's environment (the sanitizers' options among it)
// less the suite's dummy video driver, which would keep it from opening its window.
pid_t LaunchOnVirtualDisplay(std::vector<std::string> gameArgs, const std::filesystem::path& output)
{
    std::vector<std::string> args = {"timeout", "-k", "5", std::to_string(LaunchSeconds + 15), "xvfb-run", "-a",
                                     "-s", "-screen 0 2560x1440x24", "timeout", "-k", "5", std::to_string(LaunchSeconds)};
    args.insert(args.end(), std::make_move_iterator(gameArgs.begin()), std::make_move_iterator(gameArgs.end()));
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0)
            env.push_back(*e);
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WindowedRun, TheMenuAndARunInAWindowAtTheDesktopAndThePhoneSizes)
{
    if (!OnPath("xvfb-run"))
        GTEST_SKIP() << "xvfb-run is not installed: no virtual display to open the window on";

    const Layout layouts[] = {{"1280x720", 1280, 720, false}, {"2400x1080", 2400, 1080, true}};
    testsupport::TempDir dir;

    // Four windows at once, each on a display of its own, so the test takes as long as the longest of them: the
    // menu a second after the boot scene's 3 s, and a run begun from the menu by the input script.
    struct Window {
        std::string name;
        std::filesystem::path data;
        pid_t pid = -1;
    };
    std::vector<Window> windows;
    for (const Layout& l : layouts)
        for (const bool run : {false, true}) {
            Window w;
            w.name = std::string(run ? "run-" : "menu-") + l.name;
            w.data = dir.Path() / w.name;
            std::filesystem::create_directories(w.data);
            std::vector<std::string> args = {DURNHOLD_EXECUTABLE, "--content", DURNHOLD_SOURCE_DIR "/content", "--seed", "7",
                                             "--size", l.name, "--data-dir", w.data.string(),
                                             "--screenshot", (w.data / "picture.png").string()};
            if (l.mobile)
                args.push_back("--mobile");
            if (run)
                args.insert(args.end(), {"--frames", "900", "--input-script", DURNHOLD_SOURCE_DIR "/tests/app/scripts/new-run.input"});
            else
                args.insert(args.end(), {"--frames", "260"});
            w.pid = LaunchOnVirtualDisplay(std::move(args), w.data / "out.txt");
            windows.push_back(std::move(w));
        }
    for (const Window& w : windows) {
        int status = -1;
        const bool ended = w.pid > 0 && waitpid(w.pid, &status, 0) == w.pid;
        const std::string output = ReadAll(w.data / "out.txt");
        const int code = ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        EXPECT_EQ(code, 0) << w.name << ": the launch ended with " << code << " (124: still running after " << LaunchSeconds
                           << " s; -1: no exit)\n" << output;
        const std::string log = ReadAll(w.data / "durnhold.log");
        EXPECT_NE(log.find("Durnhold starting in a window"), std::string::npos) << w.name << "\n" << output;
        if (w.name.starts_with("run-")) {
            EXPECT_NE(log.find("Scene switch to Game completed"), std::string::npos) << w.name << ": the menu led into a run";
        }
        EXPECT_EQ(log.find("[error]"), std::string::npos) << w.name << "\n" << log;
        for (const char* report : {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"})
            EXPECT_EQ(output.find(report), std::string::npos) << w.name << "\n" << output;
    }
    // Copies to look at, outside the test's own folder, which goes with it; kept from a failed launch too.
    const std::filesystem::path pictures = std::filesystem::temp_directory_path() / "durnhold-window";
    std::filesystem::create_directories(pictures);
    for (const Window& w : windows) {
        std::error_code ec;
        std::filesystem::copy_file(w.data / "picture.png", pictures / (w.name + ".png"), std::filesystem::copy_options::overwrite_existing, ec);
    }

    if (HasFailure())
        return;

    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    IMG_Init(IMG_INIT_PNG);
    double dockingButton[2] = {};
    for (int i = 0; i < 2; ++i) {
        const Layout& l = layouts[i];
        SCOPED_TRACE(l.name);
        const std::string menuFile = (dir.Path() / (std::string("menu-") + l.name) / "picture.png").string();
        const std::string runFile = (dir.Path() / (std::string("run-") + l.name) / "picture.png").string();
        std::cout << "Window pictures: " << (pictures / (std::string("menu-") + l.name + ".png")).string() << " "
                  << (pictures / (std::string("run-") + l.name + ".png")).string() << "\n";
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
