// The boot scene and the start-run activity hook, in the whole game booted headless at 60 frames a second.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "game/DurnholdGame.h"
#include "game/core/preferences/PreferencesGeneric.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/porting/activity/HandleStartRunActivity.h"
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
