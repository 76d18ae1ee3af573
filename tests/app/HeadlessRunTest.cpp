// Runs the built game executable the way a player or CI would.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempDir.h"

namespace {

// Every test here starts the built game as a separate process and judges it from outside, by its
// exit status and the files it leaves in a temporary folder. The arguments reach the shell
// unchanged, so a caller quotes its own paths and may add a redirection. The result is the raw
// value of std::system, whose encoding depends on the platform, so it is only compared with zero.
int RunGame(const std::string& args)
{
    const std::string command = std::string("\"") + DURNHOLD_EXECUTABLE + "\" --headless --content \"" DURNHOLD_SOURCE_DIR "/content\" " + args;
    return std::system(command.c_str());
}

TEST(HeadlessRun, RunsAFixedNumberOfFramesAndWritesAScreenshot)
{
    testsupport::TempDir dir;
    const auto shot = dir.Path() / "frame.png";
    const auto start = std::chrono::steady_clock::now();
    const int code = RunGame("--frames 120 --data-dir \"" + dir.Path().string() + "\" --screenshot \"" + shot.string() + "\" 2>/dev/null");
    EXPECT_EQ(code, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    std::ifstream png(shot, std::ios::binary);
    ASSERT_TRUE(png.good());
    char magic[8] = {};
    png.read(magic, 8);
    // A PNG file starts with the byte 0x89 followed by these three letters, hence the skip of one.
    // The zeroed buffer makes a short file fail the comparison.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // The log file lands in the data folder.
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "durnhold.log"));
}

// The developer's way into a run: no menu, the scene switcher goes to the game and waits for its run.
TEST(HeadlessRun, SceneGoesStraightIntoARun)
{
    testsupport::TempDir dir;
    const auto shot = dir.Path() / "shot.png";
    const auto start = std::chrono::steady_clock::now();
    const int code = RunGame("--scene Game --seed 7 --frames 1500 --data-dir \"" + dir.Path().string() + "\" --screenshot \""
                             + shot.string() + "\" 2>/dev/null");
    EXPECT_EQ(code, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    std::ifstream file(dir.Path() / "durnhold.log");
    std::stringstream log;
    log << file.rdbuf();
    // A missing log reads as an empty string, in which the two absence checks further down would
    // pass; these two presence checks fail then.
    EXPECT_NE(log.str().find("Scene switch from Boot to Game started"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("Scene switch to Game completed"), std::string::npos) << log.str();
    EXPECT_EQ(log.str().find("Scene switch to Menu"), std::string::npos) << "the boot scene's own move to the menu is gone with it";
    EXPECT_EQ(log.str().find("[error]"), std::string::npos) << log.str();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(HeadlessRun, RejectsABadOption)
{
    EXPECT_NE(RunGame("--frames many 2>/dev/null"), 0);
}

} // namespace
