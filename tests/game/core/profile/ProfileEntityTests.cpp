/*
 * Checks single ProfileEntity objects, with no container and no saves. A change to a profile shows
 * in up to three places: its own counters and lists, the events that carry the new value, and
 * process-wide state, which is the achievement statistics behind SdkController and the handheld
 * flag in the preference store. The fixture gives each test a new application, registry and
 * preference store, so exact counts can be expected.
 */
#include "game/core/profile/ProfileEntity.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/achievements/Stat.h"
#include "game/core/data/IdentifiableBalanceObject.h"
#include "game/core/preferences/PreferencesDefaultStrategy.h"
#include "tests/game/core/save/PersistenceTestSupport.h"

namespace durnhold {
namespace {

class TutorialAsset final : public IdentifiableBalanceObject {
public:
    DURN_ASSET(TutorialAsset)
};

class ProfileTest : public testing::GameDataTest {
protected:
    void SetUp() override
    {
        GameDataTest::SetUp();
        PreferencesDefaultStrategy::Init();
    }
    // Loads from the test content, so Turrets means Stats/Turrets. These assets also stand in for
    // relics and turrets in the calls below.
    const Stat* StatNamed(const char* name) { return Registry().Load<Stat>(std::string("Stats/") + name); }
};

TEST_F(ProfileTest, AFactoryProfileStartsEmptyAndWarmsUpTheAchievements)
{
    ProfileEntity::Factory factory;
    auto profile = factory.Create("2", 1);
    EXPECT_EQ(profile->Name, "2");
    EXPECT_EQ(profile->Id, 1);
    EXPECT_EQ(profile->DustQuantity, 0);
    EXPECT_EQ(profile->KeyQuantity, 0);
    EXPECT_TRUE(profile->BoughtRelics.empty() && profile->LastNoteKeys.empty() && profile->StartDungeonNames.empty()
                && profile->Tutorials.empty() && profile->LockedGenerationRelics.empty() && profile->MetashopDialogsReaded.empty()
                && profile->TurretsFound.empty() && profile->Stats.empty());
    EXPECT_FALSE(profile->IsBossDeath || profile->IsCoreFind || profile->IsEndGame);
    EXPECT_EQ(profile->CurrentDifficulty, Difficulty::Normal);
    // No Prewarm call comes before this, so it was the factory that made the controller.
    EXPECT_TRUE(SdkController::HasInstance());
}

TEST_F(ProfileTest, DustAndKeysRaiseTheirNewTotals)
{
    ProfileEntity profile("1", 0);
    std::vector<int> dust, keys;
    profile.OnChangeDustQuantity.Add([&](int v) { dust.push_back(v); });
    profile.OnChangeKeyQuantity.Add([&](int v) { keys.push_back(v); });
    profile.AdjustDust(30);
    profile.AdjustDust(-45); // no clamp: the shop checks the price first
    profile.AdjustKey();
    profile.AdjustKey();
    // Listeners get the total, not the change: 30, then 30 - 45 = -15.
    EXPECT_EQ(dust, (std::vector<int>{30, -15}));
    EXPECT_EQ(keys, (std::vector<int>{1, 2}));
}

TEST_F(ProfileTest, RecordsAreKeptOnceAndOnlyNewNotesCountForTheStoryStatistic)
{
    // The profile here is constructed directly, without the factory, so the controller is warmed
    // up by hand.
    SdkController::Prewarm();
    ProfileEntity profile("1", 0);
    TutorialAsset tutorial;
    tutorial.InternalId = "tutorial-dig";
    profile.SaveTutorial(&tutorial);
    profile.SaveTutorial(&tutorial);
    EXPECT_EQ(profile.Tutorials, (std::vector<std::string>{"tutorial-dig"}));

    const Stat* story = StatNamed("StoryRoom");
    profile.AddLastNoteKey("note-1");
    profile.AddLastNoteKey("note-1");
    profile.AddLastNoteKey("note-2");
    EXPECT_EQ(profile.LastNoteKeys.size(), 2u);
    // Three calls but two different keys, so the repeated note-1 adds nothing.
    EXPECT_EQ(SdkController::StatGet(story), 2);

    profile.LockedGenerationRelics.push_back("Counted"); // relics are known by their asset name
    EXPECT_TRUE(profile.HasRelic(StatNamed("Counted")));
    EXPECT_FALSE(profile.HasRelic(StatNamed("Turrets")));
    EXPECT_FALSE(profile.HasRelic(nullptr));
}

TEST_F(ProfileTest, TurretsFoundCountOnceTheSettingsCountIsReachedAndOnEveryCallFromThen)
{
    SdkController::Prewarm();
    const Stat* turrets = StatNamed("Turrets");
    ProfileEntity profile("1", 0);
    profile.SaveTurretFound(StatNamed("Counted"));
    // The settings ask for 2 turrets. One found is below that; the second brings the list to 2 and
    // the statistic to 1. The repeat leaves the list as it is but still raises the statistic, to
    // 2.
    EXPECT_EQ(SdkController::StatGet(turrets), 0);
    profile.SaveTurretFound(StatNamed("Unlisted"));
    EXPECT_EQ(SdkController::StatGet(turrets), 1);
    profile.SaveTurretFound(StatNamed("Unlisted"));
    EXPECT_EQ(SdkController::StatGet(turrets), 2);
    EXPECT_EQ(profile.TurretsFound.size(), 2u);
}

TEST_F(ProfileTest, TheHandheldLayoutIsOnOnlyForTheStoredIntegerOne)
{
    EXPECT_FALSE(ProfileEntity::IsSteamDeck());
    // Values such as 2 and -1 would count as true if the stored integer were only tested against
    // zero.
    for (int stored : {0, 2, -1}) {
        engine::PreferenceStore::Main().SetInt(ProfileEntity::SteamDeckKey, stored);
        EXPECT_FALSE(ProfileEntity::IsSteamDeck()) << stored;
    }
    engine::PreferenceStore::Main().SetString(ProfileEntity::SteamDeckKey, "1");
    EXPECT_FALSE(ProfileEntity::IsSteamDeck()) << "a text is not the integer 1";

    ProfileEntity profile("1", 0);
    std::vector<bool> seen;
    profile.OnChangeSteamDeckInfo.Add([&](bool v) { seen.push_back(v); });
    profile.ChangeSteamDeckData(true);
    EXPECT_TRUE(ProfileEntity::IsSteamDeck());
    profile.ChangeSteamDeckData(true);
    profile.ChangeSteamDeckData(false);
    EXPECT_FALSE(ProfileEntity::IsSteamDeck());
    // The event is raised for the second true as well, so a listener must accept a value that has
    // not changed.
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
}

} // namespace
} // namespace durnhold
