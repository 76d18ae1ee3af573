/*
 * Runs ProfileEntityContainer against real save files in a temporary data folder, with a new Saver
 * and container playing the part of each start of the game. Several tests create and save profiles
 * in one scope, then build a second pair over the same folder and look at what it read back.
 * Saving is set off by a direct call, a change of the active scene or the application's quitting
 * event. A save is named by its slot, 0 to 2, followed by the profile name.
 */
#include "game/core/profile/ProfileEntityContainer.h"

#include <algorithm>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/preferences/PreferencesDefaultStrategy.h"
#include "game/core/save/FileSettings.h"
#include "game/core/save/GameSave.h"
#include "game/core/save/Saver.h"
#include "tests/game/core/save/PersistenceTestSupport.h"

namespace durnhold {
namespace {

// Each Saver is given the address of Settings, so a test changes them before it builds one; as a
// fixture member they outlive the savers local to a test.
class ProfileContainerTest : public testing::GameDataTest {
protected:
    // The base call comes first because it resets the preference store and its facade; defaults
    // set up before it would not last into the test.
    void SetUp() override
    {
        GameDataTest::SetUp();
        PreferencesDefaultStrategy::Init();
        Settings.File = {SaveFileSettings{".sav", engine::RecordFormat::Binary}};
    }
    std::filesystem::path SaveFile(const std::string& name) const { return SavesFolder() / (name + ".sav"); }

    FileSettings Settings;
    ProfileEntity::Factory Factory;
};

TEST_F(ProfileContainerTest, WithoutASaveFolderTheSlotsStartEmptyAndLoaded)
{
    engine::ScopedCapture log;
    Saver saver(&Settings);
    ProfileEntityContainer container(Factory, saver);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Warning), 1u);
    EXPECT_EQ(log->Count("Saves folder aren't exist. Creating new save folder in " + SavesFolder().string() + "."), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(SavesFolder()));
    EXPECT_TRUE(log->Contains("[ProfileEntityContainer] Updating Profiles"));
    EXPECT_TRUE(container.ProfilesWereUpdatedOnce());
    for (const auto& slot : container.Profiles())
        EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(container.ProfileAt(3), nullptr);
    EXPECT_EQ(container.ProfileAt(-1), nullptr);
}

TEST_F(ProfileContainerTest, CreatingAProfileSwitchesTheHandheldLayoutOnAndReportsTheSlots)
{
    Saver saver(&Settings);
    ProfileEntityContainer container(Factory, saver);
    int updates = 0;
    // Added after construction, so the load made there is not counted. The slot is already filled
    // when the event is raised, so a listener can read the new profile from it.
    container.OnProfilesUpdated.Add([&](const ProfileEntityContainer::ProfileSlots& slots) {
        ++updates;
        EXPECT_NE(slots[2], nullptr);
    });
    container.CreateProfile("3", 2);
    EXPECT_EQ(updates, 1);
    ASSERT_NE(container.ProfileAt(2), nullptr);
    EXPECT_EQ(container.ProfileAt(2)->Name, "3");
    EXPECT_EQ(engine::PreferenceStore::Main().GetInt("IsSteamDeck"), 1);

    // Without an index the lowest free slot is taken and returned: slot 2 is in use, so 0 and then
    // 1, and -1 once all three are full.
    EXPECT_EQ(container.CreateProfile("1"), 0);
    EXPECT_EQ(container.CreateProfile("2"), 1);
    engine::ScopedCapture log;
    EXPECT_EQ(container.CreateProfile("4"), -1);
    container.CreateProfile("x", 3);
    // One error for the full container and one for index 3, which is past the last slot.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 2u);
}

TEST_F(ProfileContainerTest, SavedProfilesComeBackAndARemovedOneStaysGone)
{
    {
        Saver saver(&Settings);
        ProfileEntityContainer container(Factory, saver);
        // Each name is one more than its slot, so a mix-up of the two would show: the saves are
        // 01, 12 and 23.
        for (int i = 0; i < 3; ++i)
            container.CreateProfile(std::to_string(i + 1), i);
        container.ProfileAt(1)->AdjustDust(77);
        container.SaveProfiles();
    }
    EXPECT_TRUE(std::filesystem::exists(SaveFile("01")));
    EXPECT_TRUE(std::filesystem::exists(SaveFile("12")));
    EXPECT_TRUE(std::filesystem::exists(SaveFile("23")));
    {
        // Of the profiles, only the files are left from the first scope, so the 77 expected below
        // must have been read from 12.sav.
        Saver saver(&Settings);
        ProfileEntityContainer container(Factory, saver);
        ASSERT_NE(container.ProfileAt(1), nullptr);
        EXPECT_EQ(container.ProfileAt(1)->DustQuantity, 77);
        EXPECT_EQ(saver.GetOrLoad("12")->GameVersion, "1.2.3.45");
        engine::ScopedCapture log;
        container.RemoveProfile(container.ProfileAt(0).get());
        EXPECT_TRUE(log->Contains("[ProfileEntityContainer] Removing profile 0."));
        EXPECT_TRUE(log->Contains("Removing profile at index [0] with ID [0] and name [1]."));
        EXPECT_EQ(container.ProfileAt(0), nullptr);
        container.SaveProfiles(); // also writes a previous copy of 12 and 23
    }
    EXPECT_FALSE(std::filesystem::exists(SaveFile("01")));
    EXPECT_FALSE(std::filesystem::exists(SavesFolder() / "01.sav.bak"));
    Saver saver(&Settings);
    ProfileEntityContainer container(Factory, saver);
    EXPECT_EQ(container.ProfileAt(0), nullptr);
    ASSERT_NE(container.ProfileAt(1), nullptr);
    ASSERT_NE(container.ProfileAt(2), nullptr);
    EXPECT_EQ(container.ProfileAt(2)->Name, "3");
}

// The JSON reader cut a name at its NUL: the profile came back as "Ada", its next save went to another file,
// and removing it left the first file, so the removed profile came back at the next start.
TEST_F(ProfileContainerTest, AJsonProfileNamedWithANulKeepsItsNameAndFileAndStaysRemoved)
{
    Settings.File = {SaveFileSettings{".json", engine::RecordFormat::JSON}};
    // The length is given because a plain literal would end at the NUL: three letters, the NUL and
    // four letters make 8.
    const std::string name("Ada\0Lind", 8);
    {
        Saver saver(&Settings);
        ProfileEntityContainer container(Factory, saver);
        container.CreateProfile(name, 1);
        container.SaveProfiles();
    }
    // Lists the folder anew on each call, sorted because a directory iterator gives no fixed
    // order.
    const auto files = [&] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(SavesFolder()))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    };
    // Slot 1 comes first, and the NUL is written as %00 in the file name.
    EXPECT_EQ(files(), std::vector<std::string>{"1Ada%00Lind.json"});
    {
        Saver saver(&Settings);
        ProfileEntityContainer container(Factory, saver);
        ASSERT_NE(container.ProfileAt(1), nullptr);
        EXPECT_EQ(container.ProfileAt(1)->Name, name);
        container.SaveProfiles();
        EXPECT_EQ(files(), (std::vector<std::string>{"1Ada%00Lind.json", "1Ada%00Lind.json.bak"})) << "the same file again";
        container.RemoveProfile(container.ProfileAt(1).get());
    }
    EXPECT_TRUE(files().empty());
    Saver saver(&Settings);
    ProfileEntityContainer container(Factory, saver);
    EXPECT_EQ(container.ProfileAt(1), nullptr);
}

TEST_F(ProfileContainerTest, AStoredIdOutsideTheSlotsIsRejectedNotUsedAsAnIndex)
{
    {
        Saver saver(&Settings);
        // Written through the Saver directly, because the container itself refuses to create a
        // profile outside its slots. The files are 7x.sav and -1x.sav.
        for (int id : {7, -1}) {
            GameSave save(std::make_shared<ProfileEntity>("x", id));
            saver.Save(std::to_string(id) + "x", save);
        }
    }
    engine::ScopedCapture log;
    Saver saver(&Settings);
    ProfileEntityContainer container(Factory, saver);
    EXPECT_TRUE(log->Contains("[ProfileEntityContainer] The save of profile [x] has the ID [7], not a slot from 0 to 2"));
    EXPECT_TRUE(log->Contains("has the ID [-1]"));
    for (const auto& slot : container.Profiles())
        EXPECT_EQ(slot, nullptr);
}

TEST_F(ProfileContainerTest, EveryChangeOfTheActiveSceneSavesEveryProfile)
{
    engine::SceneManager scenes;
    Saver saver(&Settings);
    // The container follows the scene manager it is given here, which is declared earlier and so
    // is destroyed after it.
    ProfileEntityContainer container(Factory, saver, &scenes);
    container.CreateProfile("1", 0);
    engine::ScopedCapture log;
    engine::Scene& menu = scenes.CreateScene("Menu", 1);
    engine::Scene& loading = scenes.CreateScene("Loading", 2);
    scenes.SetActive(loading);
    engine::Scene& game = scenes.CreateScene("Game", 3);
    scenes.SetActive(game);
    scenes.Unload(loading);
    scenes.Unload(menu);
    // One save for each scene that becomes active: Menu, Loading and Game. Unloading the other two
    // leaves Game active and adds none.
    EXPECT_EQ(log->Count("Saving profile with ID [0] and name [1]."), 3u);
    EXPECT_TRUE(std::filesystem::exists(SaveFile("01")));
}

// With the background option, the three saves made at quit were left to frames that never came.
TEST_F(ProfileContainerTest, QuittingWritesEveryProfileEvenWithTheBackgroundThread)
{
    Settings.SaveOtherThread = true;
    Saver saver(&Settings);
    ProfileEntityContainer container(Factory, saver);
    for (int i = 0; i < 3; ++i)
        container.CreateProfile(std::to_string(i + 1), i);
    engine::ScopedCapture log;
    // No frame is run after this, so the files must be complete when the handlers return.
    App().OnQuitting.Raise();
    EXPECT_TRUE(std::filesystem::exists(SaveFile("01")));
    EXPECT_TRUE(std::filesystem::exists(SaveFile("12")));
    EXPECT_TRUE(std::filesystem::exists(SaveFile("23")));
    EXPECT_EQ(log->Count("Saving at " + (SavesFolder() / "23").string() + " completed. Success = True"), 1u);
    for (const auto& line : log->Lines())
        EXPECT_NE(line.severity, engine::Severity::Error) << line.text;
    App().OnQuitting.Raise(); // the handler removed itself
    EXPECT_EQ(log->Count("Saving profile with ID [0] and name [1]."), 1u);
}

} // namespace
} // namespace durnhold
