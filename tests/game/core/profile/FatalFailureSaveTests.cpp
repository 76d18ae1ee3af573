// A failure the game cannot go on from still writes the profiles, as a quit does: the quitting notice runs
// before the process ends.
#include <gtest/gtest.h>

#include <SDL.h>
#include <csignal>
#include <functional>
#include <memory>
#include <stdexcept>
#include <sys/resource.h>

#include "engine/app/Application.h"
#include "engine/log/Log.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/save/FileSettings.h"
#include "game/core/save/GameSave.h"
#include "game/core/save/Saver.h"
#include "tests/game/core/save/PersistenceTestSupport.h"

namespace durnhold {
namespace {

void Throw() { throw std::runtime_error("the wall fell"); }
void (*volatile g_Throw)() = &Throw;
void CannotThrow() noexcept { g_Throw(); } // a throw through here terminates the process

enum class Failure { InBoot, InAFrame, Terminating };

// Composes the profile slots as the project does, changes a profile, then fails in the way asked.
class FailingGame final : public engine::IGame {
public:
    FailingGame(const FileSettings& settings, Failure failure) : m_Settings(&settings), m_Failure(failure) {}

    void Boot(engine::Application& app) override
    {
        m_Saver = std::make_unique<Saver>(m_Settings);
        m_Profiles = std::make_unique<ProfileEntityContainer>(m_Factory, *m_Saver, nullptr, &app);
        m_Profiles->CreateProfile("Ada", 0);
        m_Profiles->ProfileAt(0)->AdjustDust(42);
        switch (m_Failure) {
        case Failure::InBoot:
            Throw();
            break;
        case Failure::InAFrame: {
            // Nothing in the frame loop contains a throw from the handlers of the device events.
            app.OnSdlEvent.Add(std::function<void(const SDL_Event&)>([](const SDL_Event& event) {
                if (event.type == SDL_USEREVENT)
                    Throw();
            }));
            SDL_Event event{};
            event.type = SDL_USEREVENT;
            SDL_PushEvent(&event);
            break;
        }
        case Failure::Terminating:
            app.AddStage(engine::FrameStage::Update, [] { CannotThrow(); });
            break;
        }
    }
    void Shutdown(engine::Application&) override { ++Shutdowns; }

    int Shutdowns = 0;

private:
    const FileSettings* m_Settings;
    Failure m_Failure;
    ProfileEntity::Factory m_Factory;
    std::unique_ptr<Saver> m_Saver;
    std::unique_ptr<ProfileEntityContainer> m_Profiles;
};

class FatalFailureTest : public testing::GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        Settings.File = {SaveFileSettings{".sav", engine::RecordFormat::Binary}};
    }
    // Ada's dust as her save file holds it; -1 without a save.
    int SavedDust()
    {
        Saver saver(&Settings);
        std::shared_ptr<GameSave> save = saver.GetOrLoad("0Ada");
        return save && save->Profile ? save->Profile->DustQuantity : -1;
    }

    // Runs the game to its end in this process, which a terminate ends with a report on stderr and no core file.
    void RunToTheEnd(Failure failure)
    {
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        engine::Logger::AddSink(std::make_shared<engine::StderrSink>());
        FailingGame game(Settings, failure);
        App().Run(game);
    }

    FileSettings Settings;
};

TEST_F(FatalFailureTest, AGameThatCannotGoOnSavesItsProfilesAsAtAQuit)
{
    struct Case {
        Failure failure;
        const char* line;
        int shutdowns;
    };
    for (const Case& c : {Case{Failure::InBoot, "The game could not start: std::runtime_error: the wall fell", 0},
                          Case{Failure::InAFrame, "Durnhold is stopping on a failure it cannot recover from: std::runtime_error: the wall fell", 1}}) {
        SCOPED_TRACE(c.line);
        std::filesystem::remove_all(SavesFolder());
        engine::ScopedCapture log;
        FailingGame game(Settings, c.failure);
        int quits = 0;
        App().OnQuitting.Add([&] { ++quits; });
        EXPECT_EQ(App().Run(game), 1);
        EXPECT_EQ(log->Count(c.line), 1u);
        EXPECT_TRUE(log->Contains("Saving profile with ID [0] and name [Ada]."));
        EXPECT_EQ(quits, 1);
        EXPECT_EQ(game.Shutdowns, c.shutdowns);
        EXPECT_EQ(SavedDust(), 42);
        Restart();
    }
}

// Nothing saved when the process terminated: the quitting notice never ran.
TEST_F(FatalFailureTest, AProcessThatTerminatesSavesItsProfilesFirst)
{
    GTEST_FLAG_SET(death_test_style, "fast"); // the child writes into this test's data folder
    EXPECT_EXIT(RunToTheEnd(Failure::Terminating), ::testing::KilledBySignal(SIGABRT),
                "stopping on a failure it cannot recover from: std::runtime_error: the wall fell");
    EXPECT_EQ(SavedDust(), 42);
}

} // namespace
} // namespace durnhold
