/*
 * Drives the achievements controller through its static calls and checks what they leave in its
 * own state, in the preference store and in the log. A statistic's change is stored first, then
 * the conditions are checked inside the same call, so an unlock is visible as soon as
 * `StatIncrease` returns. The controller appears on the first `Instance` or `Prewarm`; until then
 * the statistic calls have no effect and reads give -1. The test data comes from the base fixture,
 * and the last fixture replaces its list of back ends with an empty one.
 */
#include "game/core/achievements/SdkController.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/achievements/Achievement.h"
#include "game/core/achievements/AchievementSettings.h"
#include "game/core/achievements/Stat.h"
#include "tests/game/core/save/PersistenceTestSupport.h"

namespace durnhold {
namespace {

class AchievementsTest : public testing::GameDataTest {
protected:
    const Stat* StatNamed(const char* name) { return Registry().Load<Stat>(std::string("Stats/") + name); }
    const Achievement* Named(const char* name) { return Registry().Load<Achievement>(std::string("Achievements/") + name); }
};

TEST_F(AchievementsTest, AStatConditionOfAtLeastThreeUnlocksOnTheThirdIncreaseAndOnlyOnce)
{
    // No `Prewarm` has run, so this call makes the controller. It is expected in the persistent
    // scene, where loading another scene does not take it away.
    SdkController* sdk = SdkController::Instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->Owner().Name(), "SdkController");
    EXPECT_EQ(&sdk->OwnerScene(), &App().Scenes().Persistent());
    const Stat* counted = StatNamed("Counted");
    const Achievement* threeTimes = Named("ThreeTimes");

    engine::ScopedCapture log;
    SdkController::StatIncrease(counted);
    SdkController::StatIncrease(counted);
    // Two increases give 2, which is below 3: neither the controller nor the preference store may
    // know of the achievement yet.
    EXPECT_FALSE(sdk->AchievementGet(threeTimes));
    EXPECT_FALSE(engine::PreferenceStore::Main().HasKey("LocalAchThreeTimes"));

    // The third increase gives 3, and 3 >= 3 holds. The unlock and the count are both written
    // under a prefix followed by the asset's name.
    SdkController::StatIncrease(counted);
    EXPECT_TRUE(sdk->AchievementGet(threeTimes));
    EXPECT_EQ(engine::PreferenceStore::Main().GetInt("LocalAchThreeTimes"), 1);
    EXPECT_EQ(engine::PreferenceStore::Main().GetInt("LocalStatCounted"), 3);
    EXPECT_EQ(log->Count("Achieved ThreeTimes!"), 1u);

    // The condition still holds at 4 and 5, so it is the unlocked state that must keep the message
    // from being logged again. The statistic itself goes on counting.
    SdkController::StatIncrease(counted);
    SdkController::StatIncrease(counted);
    EXPECT_EQ(SdkController::StatGet(counted), 5);
    EXPECT_EQ(log->Count("Achieved ThreeTimes!"), 1u);
    EXPECT_FALSE(sdk->AchievementGet(Named("Never")));
}

TEST_F(AchievementsTest, StartUpUnlocksWhatHoldsAtZeroAndARestartForgetsEverything)
{
    engine::ScopedCapture log;
    SdkController::Prewarm();
    EXPECT_TRUE(log->Contains("EmptySdk inited"));
    EXPECT_TRUE(log->Contains("Inititialization success"));
    // No statistic has changed yet, so the conditions must also be checked once during start-up.
    EXPECT_TRUE(SdkController::Instance()->AchievementGet(Named("AtStart")));
    EXPECT_FALSE(SdkController::Instance()->AchievementGet(Named("Never")));
    EXPECT_FALSE(SdkController::Instance()->AchievementGet(Named("ThreeTimes")));

    // A statistic the settings do not list starts from 0 and counts.
    SdkController::StatIncrease(StatNamed("Unlisted"));
    EXPECT_EQ(SdkController::StatGet(StatNamed("Unlisted")), 1);
    for (int i = 0; i < 3; ++i)
        SdkController::StatIncrease(StatNamed("Counted"));
    ASSERT_TRUE(SdkController::Instance()->AchievementGet(Named("ThreeTimes")));

    Restart();
    // -1 sets a missing controller apart from a statistic that stands at 0, which is what the same
    // call gives after `Prewarm`.
    EXPECT_EQ(SdkController::StatGet(StatNamed("Counted")), -1) << "no controller yet";
    SdkController::Prewarm();
    // The count was 3 before the restart and begins again at 0, so `ThreeTimes` has to be earned
    // anew.
    EXPECT_EQ(SdkController::StatGet(StatNamed("Counted")), 0);
    EXPECT_FALSE(SdkController::Instance()->AchievementGet(Named("ThreeTimes")));
    EXPECT_EQ(engine::PreferenceStore::Main().GetInt("LocalAchThreeTimes"), 1) << "written, never read back";
}

TEST_F(AchievementsTest, ADamagedConditionIsReportedAndTheOthersAreStillChecked)
{
    engine::ScopedCapture log;
    SdkController::Prewarm();
    // The message names both the file and the path of the field. Loading goes on past the damaged
    // asset, so `AtStart` still unlocks and `Never` still does not.
    EXPECT_TRUE(log->Contains("Broken.json: field 'Condition.Comparator.Operator'"));
    EXPECT_TRUE(SdkController::Instance()->AchievementGet(Named("AtStart")));
    EXPECT_FALSE(SdkController::Instance()->AchievementGet(Named("Never")));
}

TEST_F(AchievementsTest, WithoutAnInstanceStatisticsDoNothing)
{
    const Stat* counted = StatNamed("Counted");
    SdkController::StatIncrease(counted);
    SdkController::StatSet(counted, 4);
    // `HasInstance` asks without creating, unlike `Instance`, so it can show that the two calls
    // above did not bring a controller into being.
    EXPECT_FALSE(SdkController::HasInstance());
    EXPECT_EQ(SdkController::StatGet(counted), -1);
    SdkController::Prewarm();
    // The earlier increase and the set to 4 are lost, not kept for later: the count is 0, not 4 or
    // 5.
    EXPECT_EQ(SdkController::StatGet(counted), 0);
    SdkController::StatIncrease(nullptr); // an empty statistic is skipped
    // With a controller present an empty statistic reads 0; the -1 is kept for having no
    // controller.
    EXPECT_EQ(SdkController::StatGet(nullptr), 0);
}

TEST_F(AchievementsTest, DeveloperUnlocksSetAchievementsDirectly)
{
    SdkController::Prewarm();
    SdkController::UnlockRandomAchievement();
    int unlocked = 0;
    for (const Achievement* ach : SdkController::AchievementSetting()->Achievements)
        unlocked += SdkController::Instance()->AchievementGet(ach) ? 1 : 0;
    // The random pick may fall on an achievement already unlocked at start-up, such as `AtStart`,
    // so no exact number can be expected.
    EXPECT_GE(unlocked, 1);
    SdkController::UnlockAllAchievements();
    for (const Achievement* ach : SdkController::AchievementSetting()->Achievements)
        EXPECT_TRUE(SdkController::Instance()->AchievementGet(ach)) << ach->AssetName();
}

class EmptySdkListTest : public AchievementsTest {
protected:
    // Replaces the base fixture's content with the same achievements but no back end listed.
    void WriteContent(const std::filesystem::path& content) override { testing::WriteAchievementContent(content, "[]"); }
};

TEST_F(EmptySdkListTest, SettingsWithoutABackEndFallBackToTheLocalOne)
{
    engine::ScopedCapture log;
    SdkController::Prewarm();
    EXPECT_TRUE(log->Contains("field 'Types': no back end is listed"));
    EXPECT_TRUE(log->Contains("Inititialization failed. Start with EmptySDK"));
    // The fallback must count and check conditions just as a listed back end does, so the usual
    // three increases are repeated here.
    for (int i = 0; i < 3; ++i)
        SdkController::StatIncrease(StatNamed("Counted"));
    EXPECT_TRUE(SdkController::Instance()->AchievementGet(Named("ThreeTimes")));
}

} // namespace
} // namespace durnhold
