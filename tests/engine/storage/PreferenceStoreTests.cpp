/*
 * Checks PreferenceStore through its file: values are set, saved and read back by a second store
 * on the same path. Other tests plant a broken or partly unusable file first and check both what
 * the store keeps and what it logs. The last one moves the data folder while the shared main store
 * is in use, so it has to put that process-wide state back before it ends.
 */
#include "engine/storage/PreferenceStore.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "tests/engine/storage/StorageTestFolder.h"

namespace engine::testing {
namespace {

class PreferenceStoreTest : public StorageFolderTest {
protected:
    std::filesystem::path File() const { return Folder() / PreferenceStore::FileName; }
};

TEST_F(PreferenceStoreTest, ValuesLastOnceSavedAndReadBackByKind)
{
    {
        // The inner scope ends the first store before the second opens the file, so the later
        // reads can only see what reached the disk.
        PreferenceStore store(File());
        EXPECT_FALSE(store.HasKey("Volume"));
        EXPECT_EQ(store.GetInt("Volume"), 0);
        EXPECT_EQ(store.GetString("Name", "fallback"), "fallback");
        store.SetInt("IsSteamDeck", 1);
        store.SetString("AdvancedAudioManager", "{\"Sounds\":0}");
        // These bytes cannot stand in JSON text as they are. The test asks only that the save
        // succeeds and the key survives, not that the text comes back unchanged.
        store.SetString("Odd", "\xff\xfe not UTF-8");
        store.SetInt("Gone", 3);
        store.DeleteKey("Gone");
        EXPECT_TRUE(store.IsDirty());
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.IsDirty());
    }
    PreferenceStore again(File());
    EXPECT_EQ(again.GetInt("IsSteamDeck"), 1);
    EXPECT_EQ(again.GetString("AdvancedAudioManager"), "{\"Sounds\":0}");
    EXPECT_TRUE(again.HasKey("Odd"));
    EXPECT_FALSE(again.HasKey("Gone"));
    // A key of the other kind reads as the default, not as a converted value.
    EXPECT_EQ(again.GetInt("AdvancedAudioManager", -1), -1);
    EXPECT_EQ(again.GetString("IsSteamDeck", "d"), "d");
}

TEST_F(PreferenceStoreTest, ADamagedFileIsReportedSetAsideAndReplacedByDefaults)
{
    Write(File(), "{ \"IsSteamDeck\": 1, ");
    // The capture has to exist before the store, or messages logged while the store loads would be
    // missed.
    ScopedCapture log;
    PreferenceStore store(File());
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(log->Contains(File().string() + ": the preferences are damaged"));
    EXPECT_TRUE(std::filesystem::exists(File().string() + ".corrupted"));
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(PreferenceStoreTest, AValueOfAnUnexpectedKindIsDroppedWithItsKeyNamed)
{
    // Big is beyond the 32-bit maximum of 2147483647, List is neither a number nor a text, and
    // Float is not whole. One bad entry must not cost the good ones beside it.
    Write(File(), R"({ "Good": 5, "Text": "t", "Big": 99999999999, "List": [1], "Float": 0.5 })");
    ScopedCapture log;
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("Good"), 5);
    EXPECT_EQ(store.GetString("Text"), "t");
    for (const char* key : {"Big", "List", "Float"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(log->Contains(File().string() + ": field '" + key + "'")) << key;
    }
}

TEST_F(PreferenceStoreTest, TheMainStoreFollowsTheDataFolder)
{
    const std::filesystem::path before = DataFolder::Path();
    // Main() is first used here only after the path is set and its folder exists, so its unsaved
    // value belongs to folder "one".
    DataFolder::SetPath(Folder() / "one");
    std::filesystem::create_directories(Folder() / "one");
    PreferenceStore::Main().SetInt("a", 1);
    DataFolder::SetPath(Folder() / "two");
    std::filesystem::create_directories(Folder() / "two");
    EXPECT_FALSE(PreferenceStore::Main().HasKey("a"));
    // What the first folder's store had not saved was written when it was left.
    EXPECT_EQ(PreferenceStore(Folder() / "one" / PreferenceStore::FileName).GetInt("a"), 1);
    // The main store is dropped before the old path returns, so that later tests do not inherit
    // one tied to a folder that TearDown deletes.
    PreferenceStore::ResetMain();
    DataFolder::SetPath(before);
}

} // namespace
} // namespace engine::testing
