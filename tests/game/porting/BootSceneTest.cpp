// The boot scene and the start-run activity hook, in the whole game booted headless at 60 frames a second.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "game/DurnholdGame.h"
#include "game/core/preferences/PreferencesGeneric.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/porting/activity/HandleStartRunActivity.h"
#include "game/porting/boot/ContinueToMenuAfterFewSeconds.h"
#include "tests/game/core/save/PersistenceTestSupport.h"

namespace durnhold {
namespace {

// A preference back end that never becomes ready.
class NeverReady final : public IPreferencesStrategy {
public:
    void SetString(std::string_view, std::string_view) override {}
    void SetInt(std::string_view, int) override {}
    std::string GetString(std::string_view, std::string_view d) override { return std::string(d); }
    int GetInt(std::string_view) override { return 0; }
    bool HasKey(std::string_view) override { return false; }
    void Save() override {}
    void Load() override {}
    bool IsReady() override { return false; }
};

class BootTest : public testing::DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        engine::Time::Reset();
        engine::AppOptions options;
        options.headless = true;
        options.contentDir = DURNHOLD_SOURCE_DIR "/content";
        app = std::make_unique<engine::Application>(options);
        app->Start();
        game.Boot(*app);
    }
    void TearDown() override
    {
        game.Shutdown(*app);
        app->Stop();
        app.reset();
        engine::Time::Reset();
        DataFolderTest::TearDown();
    }
    std::string Active() const { return app->Scenes().Active() ? app->Scenes().Active()->Name() : std::string(); }
    // The frame (counted from the first) in which the menu is the active scene; -1 within the limit.
    int FramesUntilTheMenu(int limit)
    {
        for (int frame = 0; frame < limit; ++frame) {
            app->RunFrame();
            if (Active() == "Menu")
                return frame + 1;
        }
        return -1;
    }

    std::unique_ptr<engine::Application> app;
    DurnholdGame game;
};

TEST_F(BootTest, TheMenuComesAfterThreeSecondsOfUnscaledTimeAndThePreferencesOrTenSecondsAtTheLatest)
{
    EXPECT_EQ(Active(), "Boot") << "the process starts in the boot scene, build index 0";
    EXPECT_EQ(app->Scenes().Active()->BuildIndex(), 0);
    // At 60 frames a second the wait is 180 frames; the menu's load takes a frame or two more.
    engine::ScopedCapture log;
    const int frames = FramesUntilTheMenu(1000);
    EXPECT_GE(frames, 180);
    EXPECT_LE(frames, 184);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
}

TEST_F(BootTest, APausedClockDoesNotChangeTheWait)
{
    engine::Time::SetTimeScale(0.0f);
    const int frames = FramesUntilTheMenu(1000);
    EXPECT_GE(frames, 180);
    EXPECT_LE(frames, 184);
}

// The wait runs on the real-time clock and the menu is built in the frame after it ends: never earlier
// than 3 s of real time after the boot scene started, and a frame the frame clock caps counts in full.
struct WaitCase {
    const char* name;
    int stallFrame;      // the frame whose real time runs on beyond its frame time; 0 for none
    double stallSeconds; // s beyond the frame time (a window caps a frame's clock at a tenth of a second)
    int menuFrame;       // the frame, counted from the first, that shows the menu
    int afterTheWait;    // frames from the one the wait ends in to the menu's
};

class BootWaitTest : public BootTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(BootWaitTest, TheMenuIsBuiltRightAfterThreeSecondsOfRealTimeAndNeverBefore)
{
    const WaitCase& c = GetParam();
    app->RunFrame();
    auto* boot = app->Scenes().Active()->FindFirst<ContinueToMenuAfterFewSeconds>();
    ASSERT_NE(boot, nullptr);
    const double start = boot->StartTime();
    constexpr double Slack = engine::async::Scheduler::TimeSlack;
    int waitOverFrame = -1; // the first frame that begins 3 s or more after the start
    int menuFrame = -1;
    for (int frame = 2; frame < 400 && menuFrame < 0; ++frame) {
        if (frame == c.stallFrame)
            engine::Time::AdvanceRealTime(c.stallSeconds);
        app->RunFrame();
        const double waited = engine::Time::RealTime() - start + Slack;
        if (Active() == "Menu") {
            menuFrame = frame;
            EXPECT_GE(waited, ContinueToMenuAfterFewSeconds::WaitSeconds) << "never before 3 s of real time";
        } else if (waitOverFrame < 0 && waited >= ContinueToMenuAfterFewSeconds::WaitSeconds) {
            waitOverFrame = frame;
        }
    }
    EXPECT_EQ(menuFrame, c.menuFrame) << "a long frame's real time counts in full";
    EXPECT_EQ(menuFrame - waitOverFrame, c.afterTheWait);
}

// At 60 frames a second the boot scene starts in frame 1 and 3 s have passed at the start of frame 181; the
// menu's load, asked for and held in the wait's last frames, is built in frame 182. A long frame that jumps
// past the end finds no load held yet: the menu is asked for then and comes two frames on.
INSTANTIATE_TEST_SUITE_P(Frames, BootWaitTest,
                         ::testing::Values(WaitCase{"steady", 0, 0.0, 182, 1}, WaitCase{"long_frame_early", 6, 0.9, 128, 1},
                                         WaitCase{"long_frame_past_the_end", 171, 0.5, 173, 2}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

// A boot scene that goes away by another road just before its wait ends (a developer's --scene) does not
// leave its held menu blocking the loads that come after.
TEST_F(BootTest, ABootSceneReplacedWhileItHoldsTheMenuLetsLaterLoadsThrough)
{
    for (int i = 0; i < 179; ++i)
        app->RunFrame();
    ASSERT_EQ(Active(), "Boot");
    ASSERT_NE(app->Scenes().LoadScene("Loading"), nullptr);
    for (int i = 0; i < 10; ++i)
        app->RunFrame();
    EXPECT_EQ(Active(), "Loading") << "the held menu was dropped with the boot scene";
    auto game = app->Scenes().LoadSceneAsync("Menu");
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < 3 && !game->IsDone(); ++i)
        app->RunFrame();
    EXPECT_TRUE(game->IsDone()) << "nothing held keeps it waiting";
    EXPECT_EQ(Active(), "Menu");
}

TEST_F(BootTest, PreferencesThatNeverBecomeReadyAreReportedAndTheMenuLoadsAfterTenSeconds)
{
    app->RunFrame();
    PreferencesGeneric::Install(std::make_unique<NeverReady>());
    engine::ScopedCapture log;
    const int frames = FramesUntilTheMenu(2000);
    EXPECT_GE(frames, 600);
    EXPECT_LE(frames, 605);
    EXPECT_EQ(log->Count("The preferences were not ready after 10 s; the menu is loaded without them"), 1u);
}

TEST_F(BootTest, TheStartRunActivityNeverArrivesOnThisPlatformAndTheLastProfileIsOnlyRead)
{
    HandleStartRunActivity& activity = HandleStartRunActivity::Instance();
    EXPECT_EQ(activity.Owner().Parent()->Name(), "[KORVENHALD] Porting") << "it lives under the porting root";
    for (int i = 0; i < 240; ++i)
        app->RunFrame();
    EXPECT_EQ(Active(), "Menu");
    EXPECT_FALSE(activity.ActivityWasCalled()) << "nothing starts the flow";
    EXPECT_FALSE(activity.ActivityFailed());
    EXPECT_EQ(&HandleStartRunActivity::Instance(), &activity) << "it persists with the porting root";

    activity.OnActivityTriggered("SOMETHING_ELSE");
    EXPECT_FALSE(activity.ActivityWasCalled());
    activity.OnActivityTriggered(HandleStartRunActivity::ActivityId);
    EXPECT_TRUE(activity.ActivityWasCalled());

    struct Case {
        const char* stored; // null: no preference
        bool exists;
    } cases[] = {{nullptr, false}, {"0", true}, {"2", true}, {"3", false}, {"-1", false}};
    for (const Case& c : cases) {
        if (c.stored)
            PreferencesGeneric::SetInt(HandleStartRunActivity::LastUsedProfileKey, std::stoi(c.stored));
        EXPECT_EQ(activity.LastUsedProfileExists(), c.exists) << (c.stored ? c.stored : "none");
    }
}

TEST_F(BootTest, ASimulatedActivityUsesTheProfileItCreatesAndAnEmptySlotChoosesNothing)
{
    HandleStartRunActivity& activity = HandleStartRunActivity::Instance();
    auto& profiles = game.ProjectContainer()->Resolve<ProfileEntityContainer>();
    activity.SetServices(&profiles, nullptr);
    profiles.CreateProfile("Ada", 0);
    PreferencesGeneric::SetInt(HandleStartRunActivity::LastUsedProfileKey, 1);
    ASSERT_TRUE(activity.LastUsedProfileExists());
    EXPECT_FALSE(activity.TryToUseLastProfile()) << "slot 1 is empty";
    EXPECT_EQ(profiles.ChooseEntity, nullptr);

    activity.simulateActivity = true;
    EXPECT_TRUE(activity.ActivityWasCalled());
    ASSERT_TRUE(activity.TryToUseLastProfile());
    ASSERT_NE(profiles.ChooseEntity, nullptr);
    EXPECT_EQ(profiles.ChooseEntity->Name, "1") << "the profile made for the activity, not the one in slot 0";
    EXPECT_EQ(profiles.ChooseEntity, profiles.ProfileAt(1));
    activity.simulateActivity = false;
}

} // namespace
} // namespace durnhold
