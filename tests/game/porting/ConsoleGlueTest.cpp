// The console and store glue that needs no window: the save descriptions a platform save manager would show,
// handed over once a storage provider exists (none does on this build), and the save on exit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/platform/IStorageProvider.h"
#include "game/core/platform/PlatformProvider.h"
#include "game/porting/console/SaveOnExitOnSwitch.h"
#include "game/porting/console/SetStorageInformation.h"

using namespace durnhold;

namespace {

// Checks the save descriptions as a table of save name, detail number and expected text, then the
// component that hands the text callback to a storage provider, and last the exit save with no
// profile container around. The hand-over test uses a fake provider that records what it receives.
// PlatformStorage keeps its provider in static state, so that test resets it both before and
// after.
TEST(SetStorageInformation, TheTextsOfEachDetail)
{
    const std::string prefs = SetStorageInformation::PreferencesStorageName;
    // Detail 1 drops the first character whatever it is: "0Aline" gives "Save Aline", and
    // "Settings" gives "Save ettings". An empty name has nothing to drop and must still work.
    struct Case {
        std::string save;
        int detail;
        const char* text;
    } cases[] = {
        {"0Aline", 0, "Durnhold"},
        {prefs, 0, "Durnhold"},
        {"0Aline", 1, "Save Aline"},
        {"2", 1, "Save "},
        {"", 1, "Save "}, // no slot digit to drop
        {prefs + ".json", 1, "Settings"},
        {"Settings", 1, "Save ettings"},
        {prefs, 2, "Settings for Durnhold."},
        {"Settings2", 2, "Settings for Durnhold."},
        {"1Bram", 2, "Save for Durnhold."},
        {"1Bram", 3, ""},
        {"1Bram", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save + " / " + std::to_string(c.detail));
        // The cast lets 3 and -1 through as details, and both must give an empty text.
        EXPECT_EQ(SetStorageInformation::GetStorageInformation(c.save, 0, static_cast<StorageDetail>(c.detail), {}), c.text);
    }
}

class FakeStorage final : public IStorageProvider {
public:
    // Keeps the callback so a test can call it, and counts the calls so a second hand-over would
    // show.
    void SetInformationProvider(StorageInformationDelegate callback) override
    {
        ++handed;
        information = std::move(callback);
    }
    StorageInformationDelegate information;
    int handed = 0;
};

TEST(SetStorageInformation, WaitsForAStorageProviderThenHandsOverOnce)
{
    PlatformStorage::ResetForTests();
    engine::Scene scene("Boot", 0);
    auto& hook = scene.CreateObject("Storage").AddComponent<SetStorageInformation>();
    // Several frames without a provider must leave the component enabled, because a disabled one
    // would miss the provider set later.
    for (int i = 0; i < 3; ++i)
        scene.Update();
    EXPECT_TRUE(hook.Enabled()) << "no provider on this platform: it keeps waiting";
    FakeStorage storage;
    PlatformStorage::SetupProvider(&storage);
    scene.Update();
    // The second frame is the one that proves "once": the count has to stay at 1.
    scene.Update();
    EXPECT_EQ(storage.handed, 1);
    EXPECT_FALSE(hook.Enabled());
    ASSERT_TRUE(storage.information);
    EXPECT_EQ(storage.information("1Bram", 0, StorageDetail::SubTitle, {}), "Save Bram");
    // The provider is a local object, so the static pointer to it is cleared before it goes out of
    // scope.
    PlatformStorage::ResetForTests();
}

// The scene is built by hand with a single object, so nothing provides a container; the save must
// report that once and return.
TEST(SaveOnExitOnSwitch, WithoutAContainerItLogsAndSkips)
{
    engine::Scene scene("Boot", 0);
    auto& save = scene.CreateObject("Save").AddComponent<SaveOnExitOnSwitch>();
    engine::ScopedCapture log;
    save.SaveProfiles();
    EXPECT_EQ(log->Count("No ProfileEntityContainer is available. Skipping save."), 1u);
}

} // namespace
