/*
 * Runs scene switches through a whole headless game and checks who is active meanwhile, when the
 * hand-over comes and what a failed switch leaves behind. The fixture writes its own Game scene,
 * whose installer binds a session service that needs a set number of seconds to get ready, then
 * boots to the menu. Tests call LoadSceneAsync and step frames until IsLoading turns false. Two
 * handlers added by the fixture keep the tally: one counts completed switches, the other lists the
 * scenes loaded. The delay goes in through the fixture's constructor, because the scene file has
 * to be written before the game is made.
 */
#include "game/core/scenes/LoadSceneEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/Installer.h"
#include "engine/scene/SceneManager.h"
#include "game/core/session/SessionEntitiesInitable.h"
#include "game/core/session/SessionEntityBase.h"
#include "game/core/time/TimeEntity.h"
#include "tests/game/core/scenes/HeadlessGame.h"

namespace durnhold {
namespace {

// A run service that is ready only after some real time, and makes an object in the active scene when it
// is started, as a service that builds its views would.
class SlowRunService final : public SessionEntityBase {
public:
    SlowRunService(double initSeconds, engine::SceneManager& scenes) : m_InitSeconds(initSeconds), m_Scenes(scenes) {}
    // Runs before the members are destroyed, so a delay still pending in m_Wait is asked to stop
    // while the service it would resume in still exists.
    ~SlowRunService() override { m_Stop.request_stop(); }

    // Makes its object at once, in whichever scene is active at that moment, and only then starts
    // waiting. During a switch that scene is Loading, which is how the tests get an object that
    // has to be moved to the target.
    void Init(Callback callBack) override
    {
        if (engine::Scene* active = m_Scenes.Active())
            active->CreateObject("Made In Init");
        // The task is held in a member, so the wait belongs to the service and not to this call,
        // which returns before the service is ready.
        m_Wait = Ready(std::move(callBack), m_Stop.get_token());
    }

    // Counts waits that have ended, over all instances. It is static so a test can read it without
    // getting hold of the service, and the fixture sets it to zero because the value would
    // otherwise carry over from the test before.
    static inline int Inits = 0;

private:
    engine::async::Task<void> Ready(Callback callBack, std::stop_token stop)
    {
        co_await engine::async::Delay(m_InitSeconds, stop);
        ++Inits;
        // The callback reaches the base only after the wait, so the run cannot come up earlier.
        // Inits has already been raised by then.
        SessionEntityBase::Init(std::move(callBack));
    }

    double m_InitSeconds;
    engine::SceneManager& m_Scenes;
    std::stop_source m_Stop;
    engine::async::Task<void> m_Wait;
};

// Lets a scene file choose the delay: the fixture writes this type's name and an InitSeconds value
// into Game.json, and Describe fills the field from there.
class SlowRunInstaller final : public engine::Installer {
public:
    DURN_DESCRIBABLE(SlowRunInstaller)
    double InitSeconds = 0.0; // s of real time before the service is ready

    template <class V>
    void Describe(V& v)
    {
        // The key has to match the one in the JSON text written by the fixture; otherwise the
        // delay would stay at 0.
        v("InitSeconds", InitSeconds);
    }
    void InstallBindings(engine::di::Container& c, engine::Scene*) override
    {
        // Copied to a local so that the lambda holds the number itself and does not depend on the
        // installer still being there when the service is made.
        const double seconds = InitSeconds;
        c.Bind<SlowRunService>().As<ISessionEntity>().FromMethod([seconds](engine::di::Container& c) {
            return std::make_shared<SlowRunService>(seconds, c.Resolve<engine::SceneManager>());
        });
    }
};

class LoadSceneEntityTest : public ::testing::Test {
protected:
    // The argument is the number of seconds the run of the Game scene needs to come up; 0 suits
    // tests that do not care about the wait.
    explicit LoadSceneEntityTest(double initSeconds = 0.0) : content(testsupport::CopyGameContent(dir))
    {
        SlowRunService::Inits = 0;
        // std::to_string writes six decimals, so 5.0 ends up in the file as 5.000000, which is a
        // valid JSON number.
        dir.Write("content/Scenes/Game.json", R"({ "$type": "SceneData", "Installers": [ { "$type": "SlowRunInstaller", "InitSeconds": )"
                                                  + std::to_string(initSeconds) + " } ] }");
        // Cut off inside its Objects array, so it cannot be parsed. It is still named in the build
        // list below, which separates "listed but unreadable" from "not listed".
        dir.Write("content/Scenes/Broken.json", R"({ "$type": "SceneData", "Objects": [ )");
        dir.Write("content/Scenes/BuildList.json", R"({ "$type": "SceneBuildList", "StartScene": "Menu",
          "Scenes": [ "Scenes/Boot", "Scenes/Menu", "Scenes/Loading", "Scenes/Game", "Scenes/Broken" ] })");
        game = std::make_unique<testsupport::HeadlessGame>(content);
        game->Boot();
        // The game scene is read at its first load, so its test installer may be registered after the boot.
        game->Game().Assets()->RegisterType<SlowRunInstaller>();
        switcher = &game->Resolve<LoadSceneEntity>();
        // Both handlers are added after the boot, so neither the boot's own scenes nor the first
        // menu show up in the tally.
        switcher->LoadingCompleted.Add([this] { ++completed; });
        game->Scenes().OnSceneLoaded.Add([this](engine::Scene& s) { loaded.push_back(s.Name()); });
    }

    // Steps until the switch is over; false if it did not end within the frames given.
    bool FinishSwitch(int maxFrames = 1000)
    {
        return game->RunUntil([this] { return !switcher->IsLoading(); }, maxFrames);
    }

    // Members are built in this order and destroyed in reverse: content is computed from dir, and
    // the game goes before the folder it was made from.
    testsupport::TempDir dir;
    std::filesystem::path content;
    std::unique_ptr<testsupport::HeadlessGame> game;
    LoadSceneEntity* switcher = nullptr;
    int completed = 0;
    std::vector<std::string> loaded;
};

class SlowRunSwitchTest : public LoadSceneEntityTest {
protected:
    // Five seconds is longer than the two seconds a switch takes at least, so here the run decides
    // when the switch ends.
    SlowRunSwitchTest() : LoadSceneEntityTest(5.0) {}
};

TEST_F(SlowRunSwitchTest, ASwitchToTheGameHandsOverOnlyOnceTheRunIsUpWithLoadingActiveUntilThen)
{
    ASSERT_EQ(game->ActiveName(), "Menu");
    auto& registry = game->Resolve<SessionEntitiesInitable>();
    // Filled inside the LoadingCompleted handler. Reading the same things after the loop would
    // show the end state but not that it already held when the event was raised.
    struct AtCompletion {
        bool loadingGone = false;
        bool runUp = false;
        double seconds = 0.0;
        std::string active;
    } at;
    const double began = engine::Time::RealTime();
    switcher->LoadingCompleted.Add([&] {
        at.loadingGone = game->Scenes().Find(LoadSceneEntity::LoadScene) == nullptr;
        at.runUp = registry.IsInited();
        at.seconds = engine::Time::RealTime() - began;
        at.active = game->ActiveName();
    });
    std::string activeWhenGameLoaded;
    // Added before the switch starts, so it sees the active scene at the very moment Game is
    // loaded.
    game->Scenes().OnSceneLoaded.Add([&](engine::Scene& s) {
        if (s.Name() == "Game")
            activeWhenGameLoaded = game->ActiveName();
    });

    switcher->LoadSceneAsync("Game", true);
    EXPECT_TRUE(switcher->IsLoading());
    int framesWithGameBehindLoading = 0;
    const bool ended = game->RunUntil(
        [&] {
            if (!switcher->IsLoading())
                return true;
            // True for the frames in which the target is loaded but its run is not up yet, the
            // span in which Loading has to stay active.
            if (game->Scenes().Find("Game") && !registry.IsInited()) {
                ++framesWithGameBehindLoading;
                EXPECT_EQ(game->ActiveName(), "Loading") << "while the target comes up, Loading stays the active scene";
            }
            return false;
        },
        1000);
    ASSERT_TRUE(ended);

    EXPECT_EQ(activeWhenGameLoaded, "Loading");
    // Also guards the check inside the loop, which would pass unnoticed if no frame ever met its
    // condition.
    EXPECT_GT(framesWithGameBehindLoading, 100) << "the run took 5 s to come up";
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(at.loadingGone) << "LoadingCompleted comes after Loading is unloaded";
    EXPECT_TRUE(at.runUp);
    EXPECT_GE(at.seconds, 5.0);
    EXPECT_GE(at.seconds, 2.0);
    EXPECT_EQ(at.active, "Game");
    EXPECT_EQ(SlowRunService::Inits, 1);

    engine::Scene* gameScene = game->Scenes().Find("Game");
    ASSERT_NE(gameScene, nullptr);
    EXPECT_NE(gameScene->Find("Made In Init"), nullptr) << "made in the loading scene, moved to the game";
    EXPECT_EQ(gameScene->Find("Loading Screen"), nullptr) << "the loading scene's own objects are not carried over";
    EXPECT_EQ(game->Scenes().Loaded().size(), 1u);

    game->Frames(100);
    EXPECT_EQ(completed, 1) << "raised once per switch";
}

// The run of the target comes up only well after the switch stopped waiting for it.
class LateRunSwitchTest : public LoadSceneEntityTest {
protected:
    // The service is ready 10 s after the switch has given up. With the 60 s named in the log line
    // below, that is at 70 s.
    LateRunSwitchTest() : LoadSceneEntityTest(LoadSceneEntity::RunWaitSeconds + 10.0) {}
};

// A run that never came up held "Loading" up for ever, and every later switch was dropped.
TEST_F(LateRunSwitchTest, ASwitchWhoseRunDoesNotComeUpGivesUpAfterItsWaitAndTheNextSwitchWorks)
{
    engine::ScopedCapture log;
    const double began = engine::Time::RealTime();
    switcher->LoadSceneAsync("Game", true);
    // Enough frames for the wait and 5 s more, rounded down. With a 60 s wait that is 65 s, still
    // short of the 70 s the service needs, so a switch that ends within them ended by its own
    // limit and not because the run came up.
    const int framesOfTheWait = static_cast<int>((LoadSceneEntity::RunWaitSeconds + 5.0) / testsupport::HeadlessGame::FrameTime);
    ASSERT_TRUE(FinishSwitch(framesOfTheWait));
    const double tookSeconds = engine::Time::RealTime() - began;
    EXPECT_GE(tookSeconds, LoadSceneEntity::RunWaitSeconds);
    // The upper bound leaves room for two settle times and one second on top of the wait.
    EXPECT_LT(tookSeconds, LoadSceneEntity::RunWaitSeconds + 2.0 * LoadSceneEntity::SettleSeconds + 1.0);
    EXPECT_EQ(log->Count("Scene switch to Game failed: the run did not come up within 60 s, Loading stays"), 1u);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(game->ActiveName(), "Loading");

    // The run comes up after all: the switch that gave up does not hand over behind a later one's back.
    ASSERT_TRUE(game->RunUntil([] { return SlowRunService::Inits == 1; }, framesOfTheWait));
    // Gives a late hand-over 60 frames in which to show itself before the checks.
    game->Frames(60);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(game->ActiveName(), "Loading");

    switcher->LoadSceneAsync("Menu", false);
    EXPECT_TRUE(switcher->IsLoading());
    ASSERT_TRUE(FinishSwitch());
    EXPECT_EQ(game->ActiveName(), "Menu");
    EXPECT_EQ(completed, 1);
    // Covers the whole test: the one error is the wait that ran out, and neither the late run nor
    // the switch to the menu adds another.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 1u);
}

TEST_F(LoadSceneEntityTest, TwoRequestsInOneFrameStartOneSwitchThatTakesAtLeastTwoSeconds)
{
    engine::ScopedCapture log;
    const double began = engine::Time::RealTime();
    double tookSeconds = 0.0;
    switcher->LoadingCompleted.Add([&] { tookSeconds = engine::Time::RealTime() - began; });

    switcher->LoadSceneAsync("Game", true);
    // No frame has been stepped since the first call, so the request has to be dropped on the
    // strength of a state set within that call.
    switcher->LoadSceneAsync("Game", true);
    game->Frames(60);
    switcher->LoadSceneAsync("Menu", false); // while the first still runs: dropped
    ASSERT_TRUE(FinishSwitch());

    EXPECT_EQ(log->CountContaining("Scene switch from Menu to Game started"), 1u);
    // The line above counts the expected switch; this one would also catch a started line for
    // other scenes, such as the dropped request for Menu.
    EXPECT_EQ(log->CountContaining("started"), 1u);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading", "Game"}));
    EXPECT_EQ(completed, 1);
    EXPECT_GE(tookSeconds, 2.0);
    EXPECT_EQ(game->ActiveName(), "Game");
    EXPECT_TRUE(log->Contains("Scene switch to Game completed"));
}

TEST_F(LoadSceneEntityTest, SwitchingBackToTheMenuLeavesTheClockAtDayZeroPausedByItself)
{
    auto& clock = game->Resolve<TimeEntity>();
    auto& registry = game->Resolve<SessionEntitiesInitable>();
    switcher->LoadSceneAsync("Game", true);
    ASSERT_TRUE(FinishSwitch());
    ASSERT_TRUE(registry.IsInited());
    game->Frames(30);
    EXPECT_FALSE(clock.IsPaused());
    EXPECT_GT(clock.TimeProgress(), 0.0f);
    // Leaves the clock in a state a new run must not inherit: day 1, paused from outside, engine
    // time at scale 0. The checks after the switch then prove a reset and not merely an untouched
    // clock.
    clock.NextNight();
    clock.Pause(this);
    EXPECT_EQ(clock.DayProgress(), 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    switcher->LoadSceneAsync("Menu", false);
    ASSERT_TRUE(FinishSwitch());
    EXPECT_EQ(game->ActiveName(), "Menu");
    EXPECT_EQ(game->Scenes().Find("Game"), nullptr);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(registry.IsInited());
    EXPECT_EQ(registry.CurrentInitedEntities(), 1) << "the menu's registrar started the clock again, alone";
    ASSERT_EQ(registry.Entities().size(), 1u);
    // The same clock object serves both scenes, so the reference taken before the first switch is
    // still good here.
    EXPECT_EQ(registry.Entities()[0], static_cast<ISessionEntity*>(&clock));
    EXPECT_EQ(clock.DayProgress(), 0);
    EXPECT_EQ(clock.TimeProgress(), 0.0f);
    EXPECT_FALSE(clock.IsNight());
    EXPECT_FALSE(clock.TimeStart());
    EXPECT_TRUE(clock.IsPaused());
    clock.Play(&clock);
    EXPECT_TRUE(clock.IsPaused()) << "paused by itself: a resume before the run starts is ignored";
    // The clock is paused, yet engine time runs at normal speed: its own pause does not touch the
    // scale, unlike the pause made by the test above, which set it to 0.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(LoadSceneEntityTest, ASwitchThatCannotStartLeavesTheMenuRunningAndTheNextSwitchWorks)
{
    struct Case {
        const char* scene;
        const char* why;
    };
    for (const Case& c : {Case{"Nowhere", "Scene \"Nowhere\" is not in the build list"},
                          Case{"Broken", "Scene \"Broken\" could not be read"}}) {
        SCOPED_TRACE(c.scene);
        engine::ScopedCapture log;
        engine::Scene* menu = game->Scenes().Find("Menu");
        ASSERT_NE(menu, nullptr);
        switcher->LoadSceneAsync(c.scene, true);
        // Checked before a frame is stepped: the refusal happens inside the call, so the switcher
        // is free again at once.
        EXPECT_FALSE(switcher->IsLoading());
        EXPECT_TRUE(log->Contains(c.why));
        EXPECT_TRUE(log->Contains(std::string("Scene switch to ") + c.scene + " failed: the scene cannot be loaded, Menu stays"));
        game->Frames(120);
        // Compares addresses, since a menu that was unloaded and loaded again would pass a check
        // by name.
        EXPECT_EQ(game->Scenes().Find("Menu"), menu) << "the menu was never unloaded";
        EXPECT_EQ(game->ActiveName(), "Menu");
        EXPECT_EQ(game->Scenes().Loaded().size(), 1u);
        EXPECT_EQ(completed, 0);
    }
    // Empty after both cases, so not even the loading scene was brought up for a target that
    // cannot be loaded.
    EXPECT_TRUE(loaded.empty());

    switcher->LoadSceneAsync("Game", true);
    EXPECT_TRUE(switcher->IsLoading());
    ASSERT_TRUE(FinishSwitch());
    EXPECT_EQ(game->ActiveName(), "Game");
    EXPECT_EQ(completed, 1);
}

TEST_F(LoadSceneEntityTest, AFailureHalfwayIsReportedByNameAndTheNextSwitchStillWorks)
{
    switcher->LoadSceneAsync("Game", false);
    // Stops at the first frame on which Game is loaded, while the switch is still under way and
    // has not handed over.
    ASSERT_TRUE(game->RunUntil([&] { return game->Scenes().Find("Game") != nullptr; }, 500));
    engine::ScopedCapture log;
    game->Scenes().Unload(*game->Scenes().Find("Game")); // taken away before the switch could hand over
    ASSERT_TRUE(FinishSwitch());
    EXPECT_TRUE(log->Contains("Scene switch to Game failed: the scene is not loaded at the end of the switch"));
    EXPECT_EQ(completed, 0);
    // By now the menu is gone and the target was taken away, so Loading is what remains, and the
    // next switch has to start from it.
    EXPECT_EQ(game->ActiveName(), "Loading") << "the scene that was up runs on";

    switcher->LoadSceneAsync("Menu", false);
    EXPECT_TRUE(switcher->IsLoading());
    ASSERT_TRUE(FinishSwitch());
    EXPECT_EQ(game->ActiveName(), "Menu");
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace durnhold
