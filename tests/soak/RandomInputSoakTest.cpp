// The whole game under random input: one seeded run of the built game, headless, from the menu into a run and
// then keys, mouse, gamepad and fingers at random for the given game time. The run must end by itself with no
// crash, no sanitizer report and no error line. The seed and the length come from the environment
// (DURNHOLD_SOAK_SEED, DURNHOLD_SOAK_SECONDS), so CTest lists each run as its own test.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

extern char** environ;

namespace {

constexpr double FrameSeconds = 0.02; // a headless frame
constexpr int Width = 1920, Height = 1080;

long EnvNumber(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The menu's way into a run (Play, the first profile row, a difficulty), then random input until the end.
std::string RandomScript(std::uint64_t seed, long frames)
{
    static const std::vector<std::string> keys = {"w", "a", "s", "d", "e", "f", "q", "r", "z", "x", "b", "space", "leftShift",
                                                  "leftCtrl", "escape", "enter", "tab", "1", "2", "3", "4", "5", "6"};
    static const std::vector<std::string> buttons = {"buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "leftShoulder",
                                                     "rightShoulder", "leftTrigger", "rightTrigger", "start", "dpad/up",
                                                     "dpad/down", "dpad/left", "dpad/right"};
    std::mt19937_64 random(seed);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); };
    auto unit = [&] { return static_cast<double>(random() % 2001) / 1000.0 - 1.0; };
    std::ostringstream out;
    out << "300 <Mouse>/position 960 630\n302 <Mouse>/leftButton 1\n304 <Mouse>/leftButton 0\n"
           "340 <Mouse>/position 960 735\n342 <Mouse>/leftButton 1\n344 <Mouse>/leftButton 0\n"
           "380 <Mouse>/position 960 545\n382 <Mouse>/leftButton 1\n384 <Mouse>/leftButton 0\n";
    std::set<std::string> held;
    bool touching = false;
    for (long frame = 400 + below(10); frame < frames; frame += 1 + below(12)) {
        std::string pressed;
        switch (below(8)) {
        case 0:
        case 1: pressed = "<Keyboard>/" + keys[below(static_cast<int>(keys.size()))]; break;
        case 2: out << frame << " <Mouse>/position " << below(Width) << ' ' << below(Height) << '\n'; break;
        case 3: pressed = below(3) ? "<Mouse>/leftButton" : "<Mouse>/rightButton"; break;
        case 4: out << frame << (below(2) ? " <Gamepad>/leftStick " : " <Gamepad>/rightStick ") << unit() << ' ' << unit() << '\n'; break;
        case 5: pressed = "<Gamepad>/" + buttons[below(static_cast<int>(buttons.size()))]; break;
        default:
            out << frame << " touch " << (!touching ? "began" : below(4) ? "moved" : "ended") << " 1 " << below(Width) << ' ' << below(Height) << '\n';
            touching = !touching || below(4) != 0;
            break;
        }
        // A control once pressed is let go a little later or on its next turn, as hands do.
        if (!pressed.empty()) {
            const bool down = !held.contains(pressed);
            out << frame << ' ' << pressed << (down ? " 1\n" : " 0\n");
            if (down)
                held.insert(pressed);
            else
                held.erase(pressed);
        }
    }
    return out.str();
}

// One launch of the game on the data folder; its exit status, its stderr and its log (moved aside).
struct Launch {
    int status = 0;
    std::string errors, log;
};

Launch Play(const testsupport::TempDir& dir, const std::filesystem::path& data, const std::filesystem::path& script,
            std::uint64_t seed, long frames, int index)
{
    std::vector<std::string> args = {DURNHOLD_EXECUTABLE, "--headless", "--content", DURNHOLD_SOURCE_DIR "/content",
                                     "--data-dir", data.string(), "--input-script", script.string(),
                                     "--seed", std::to_string(seed), "--frames", std::to_string(frames)};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::filesystem::path errors = dir.Path() / ("stderr-" + std::to_string(index) + ".txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    Launch launch;
    pid_t pid = -1;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!spawned || waitpid(pid, &launch.status, 0) != pid) {
        launch.status = -1;
        return launch;
    }
    launch.errors = ReadAll(errors);
    const std::filesystem::path log = dir.Path() / ("log-" + std::to_string(index) + ".txt");
    std::error_code ec;
    std::filesystem::rename(data / "durnhold.log", log, ec);
    launch.log = ReadAll(log);
    return launch;
}

long FramesPlayed(const std::string& log)
{
    const std::string stop = "Durnhold stopped after ";
    const std::size_t at = log.rfind(stop);
    return at == std::string::npos ? -1 : std::strtol(log.c_str() + at + stop.size(), nullptr, 10);
}

// A random click may hit the quit button: the player starts the game again on the same data folder, with fresh
// random input for the time left, until the run's whole game time is played.
TEST(RandomInputSoak, ARunOfRandomInputEndsCleanly)
{
    const std::uint64_t seed = static_cast<std::uint64_t>(EnvNumber("DURNHOLD_SOAK_SEED", 1));
    const long seconds = EnvNumber("DURNHOLD_SOAK_SECONDS", 300);
    long left = static_cast<long>(static_cast<double>(seconds) / FrameSeconds);
    testsupport::TempDir dir;
    const std::filesystem::path data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    for (int launch = 0; left > 0 && launch < 20; ++launch) {
        const std::uint64_t launchSeed = seed * 1000 + static_cast<std::uint64_t>(launch);
        const std::filesystem::path script = dir.Path() / ("random-" + std::to_string(launch) + ".input");
        dir.Write(script.filename().string(), RandomScript(launchSeed, left));
        const Launch played = Play(dir, data, script, launchSeed, left, launch);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", launch " + std::to_string(launch) + ", the script begins:\n" + ReadAll(script).substr(0, 2000));
        ASSERT_NE(played.status, -1) << "the game could not be started";
        ASSERT_TRUE(WIFEXITED(played.status)) << "the game crashed (signal " << (WIFSIGNALED(played.status) ? WTERMSIG(played.status) : 0) << ")\n"
                                              << played.errors.substr(0, 20000);
        EXPECT_EQ(WEXITSTATUS(played.status), 0) << played.errors.substr(0, 20000);
        for (const char* report : {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer", "runtime error:"})
            EXPECT_EQ(played.errors.find(report), std::string::npos) << report << "\n" << played.errors.substr(0, 20000);
        std::istringstream lines(played.log);
        int switches = 0, warnings = 0;
        for (std::string line; std::getline(lines, line);) {
            EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
            switches += line.find("Scene switch from") != std::string::npos ? 1 : 0;
            warnings += line.find("[warning]") != std::string::npos ? 1 : 0;
        }
        if (left >= 1000) // time for the menu's clicks and the loading scene
            EXPECT_NE(played.log.find("Scene switch to Game completed"), std::string::npos) << "the menu led into a run";
        const long frames = FramesPlayed(played.log);
        ASSERT_GT(frames, 0) << "the game ended by itself";
        std::cout << "launch " << launch << ": " << frames << " of " << left << " frames, " << switches << " scene switches, " << warnings
                  << " warnings\n";
        if (testing::Test::HasFailure())
            return;
        left -= frames;
    }
    EXPECT_LE(left, 0) << "the whole game time was played";
}

} // namespace
