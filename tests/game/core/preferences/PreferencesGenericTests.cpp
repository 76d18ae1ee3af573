/*
 * Checks the static preferences calls from before start-up to the file on disk. PortingStartup is
 * installed on a scene manager, and the first scene created afterwards brings in the default
 * strategy, so that order is required before a value can be stored. Until then reads give defaults
 * and writes are lost. Afterwards values go to the engine's store, and Save puts them into a file
 * that a second store can read.
 */
#include "game/core/preferences/PreferencesGeneric.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/platform/PlatformProvider.h"
#include "game/porting/sdk/PortingStartup.h"
#include "tests/game/core/save/PersistenceTestSupport.h"

namespace durnhold {
namespace {

// Adds nothing to its base and only gives these tests a suite name of their own.
class PreferencesTest : public testing::DataFolderTest {};

TEST_F(PreferencesTest, NotReadyUntilTheFirstSceneHasLoadedAndWritesBeforeThenAreDropped)
{
    engine::SceneManager scenes;
    PortingStartup::Install(scenes);
    EXPECT_FALSE(PreferencesGeneric::IsReady());
    // The write is accepted without an error, yet the reads that follow behave as for an unknown
    // key: 0 for a number, the caller's default for a text.
    PreferencesGeneric::SetInt("Early", 5);
    EXPECT_FALSE(PreferencesGeneric::HasKey("Early"));
    EXPECT_EQ(PreferencesGeneric::GetInt("Early"), 0);
    EXPECT_EQ(PreferencesGeneric::GetString("Early", "given default"), "given default");

    engine::ScopedCapture log;
    scenes.CreateScene("Menu", 1);
    EXPECT_TRUE(PreferencesGeneric::IsReady());
    EXPECT_TRUE(log->Contains("Using 'Default' version of 'IPreferencesStrategy' implementation."));
    // The early value is still missing once the strategy is ready, so writes are not queued for
    // later.
    EXPECT_FALSE(PreferencesGeneric::HasKey("Early"));

    // The start-up work runs once, not on every later scene load.
    scenes.CreateScene("Game", 3);
    EXPECT_EQ(log->Count("Using 'Default' version of 'IPreferencesStrategy' implementation."), 1u);
    EXPECT_TRUE(PlatformOverlay::HasPlatformInstance());
}

TEST_F(PreferencesTest, TheDefaultStrategyReadsAndWritesTheEngineStore)
{
    engine::SceneManager scenes;
    PortingStartup::Install(scenes);
    scenes.CreateScene("Menu", 1);

    EXPECT_EQ(PreferencesGeneric::GetInt("Never"), 0);
    EXPECT_FALSE(PreferencesGeneric::HasKey("Never"));
    EXPECT_EQ(PreferencesGeneric::GetString("Never", "exactly this"), "exactly this");

    PreferencesGeneric::SetString("AdvancedAudioManager", "{\"Sounds\":0,\"Music\":0}");
    PreferencesGeneric::SetInt("ShowingLifeIntro", 1);
    // Checked before Save: a value reaches the engine's store in memory as soon as it is set.
    EXPECT_TRUE(engine::PreferenceStore::Main().HasKey("ShowingLifeIntro"));
    PreferencesGeneric::Save();

    // A separate store opened on the file sees only what Save wrote. The text with quotes and
    // braces also shows that such characters survive the round trip.
    engine::PreferenceStore reread(Folder() / engine::PreferenceStore::FileName);
    EXPECT_EQ(reread.GetString("AdvancedAudioManager"), "{\"Sounds\":0,\"Music\":0}");
    EXPECT_EQ(reread.GetInt("ShowingLifeIntro"), 1);
}

} // namespace
} // namespace durnhold
