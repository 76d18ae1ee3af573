// A player who closes the window, or a system that stops the game, in the middle of a run: the quit notice
// saves the profiles before the process ends, and the next start shows what the run had credited until then.
// The signals reach the game as the window's close does (SDL turns both into its quit event).
#include <gtest/gtest.h>

#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "tests/game/core/scenes/HeadlessGame.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

const std::string Content = DURNHOLD_SOURCE_DIR "/content";
const std::string Script = DURNHOLD_SOURCE_DIR "/tests/app/scripts/dust-shop.input";
constexpr const char* Record = "relic-spider-legs:1";

std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Starts the game headless with no frame limit; its log goes to the data folder.
pid_t Launch(const std::filesystem::path& data)
{
    std::vector<std::string> args = {DURNHOLD_EXECUTABLE, "--headless", "--content", Content, "--data-dir", data.string(), "--input-script", Script, "--seed", "3"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

class QuitMidRun : public testing::TestWithParam<int> {};

TEST_P(QuitMidRun, TheQuitNoticeSavesTheProfilesAndTheNextStartShowsWhatWasCredited)
{
    testsupport::TempDir dir;
    const std::filesystem::path data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    const pid_t game = Launch(data);
    ASSERT_GT(game, 0);
    // Past the purchase (the shop closing), the run goes on; then the stop comes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool bought = false;
    while (!bought && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        bought = ReadAll(data / "durnhold.log").find("Close Shop") != std::string::npos;
    }
    kill(game, GetParam());
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(bought) << ReadAll(data / "durnhold.log");
    EXPECT_TRUE(WIFEXITED(status)) << "the game ended itself, it was not killed";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string log = ReadAll(data / "durnhold.log");
    const std::size_t shop = log.find("Close Shop");
    EXPECT_NE(log.find("Saving profile with ID", shop), std::string::npos) << "saved after the purchase, at the quit";
    EXPECT_NE(log.find("Durnhold stopped after"), std::string::npos);
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;

    // The next start on that data folder: the first row's profile carries the purchase, read from its file.
    engine::DataFolder::SetPath(data);
    engine::input::InputSystem::Main().Reset();
    dir.Write("again.input", "300 <Mouse>/position 960 630\n302 <Mouse>/leftButton 1\n304 <Mouse>/leftButton 0\n"
                             "340 <Mouse>/position 960 735\n342 <Mouse>/leftButton 1\n344 <Mouse>/leftButton 0\n"
                             "380 <Mouse>/position 960 545\n382 <Mouse>/leftButton 1\n384 <Mouse>/leftButton 0\n");
    {
        testsupport::HeadlessGame again(std::filesystem::path(Content), (dir.Path() / "again.input").string());
        again.Boot();
        ASSERT_TRUE(again.RunUntil([&] { return again.Resolve<durnhold::SessionEntitiesInitable>().IsInited(); }, 3000));
        const auto& profiles = again.Resolve<durnhold::ProfileEntityContainer>();
        ASSERT_NE(profiles.ChooseEntity, nullptr);
        const auto& relics = profiles.ChooseEntity->BoughtRelics;
        EXPECT_EQ(std::count(relics.begin(), relics.end(), std::string(Record)), 1);
        EXPECT_GT(profiles.ChooseEntity->DustQuantity + static_cast<int>(relics.size()), 0);
    }
    engine::input::InputSystem::Main().Reset();
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitMidRun, testing::Values(SIGTERM, SIGINT),
                         [](const testing::TestParamInfo<int>& info) { return info.param == SIGTERM ? std::string("Terminate") : std::string("Interrupt"); });

} // namespace
