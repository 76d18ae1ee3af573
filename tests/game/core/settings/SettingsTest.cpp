/*
 * Checks how settings assets are reached through ShortAccess, which loads each one from the
 * Resources folder on first use and keeps it, and how cheats and the version text are worked out
 * from them. The fixture points the main asset registry at an empty temporary folder; each test
 * writes just the files it needs, then counts load lines in the captured log to tell a fresh load
 * from a kept one.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "game/GameAssetTypes.h"
#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/core/settings/LocalizationSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/settings/VersionSettings.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

class NamedSettingsTest : public ::testing::Test {
protected:
    NamedSettingsTest() : registry(dir.Path())
    {
        RegisterGameAssetTypes(registry);
        engine::assets::AssetRegistry::SetMain(&registry);
        // ShortAccess keeps what it has loaded between calls, so it is emptied here to stop a test
        // from getting settings that an earlier one loaded.
        ShortAccess::Reset();
    }
    ~NamedSettingsTest() override
    {
        // The kept pointers lead into this fixture's registry, so they are dropped before the
        // registry is destroyed, and the main pointer is cleared for the same reason.
        ShortAccess::Reset();
        engine::assets::AssetRegistry::SetMain(nullptr);
    }
    // Has to stay above registry, which is built from its path.
    testsupport::TempDir dir;
    engine::assets::AssetRegistry registry;
    engine::ScopedCapture log;
};

TEST_F(NamedSettingsTest, AGetterLogsItsLoadLineOnceForTwoCalls)
{
    dir.Write("Resources/VersionSettings.json", R"({"$type": "VersionSettings", "Major": 1})");
    VersionSettings* first = ShortAccess::Version();
    VersionSettings* second = ShortAccess::Version();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(log->Count("VersionSettings will be loaded"), 1u);
}

TEST_F(NamedSettingsTest, TheLocalizationSettingsComeFromTheResourceFolderOnce)
{
    dir.Write("Resources/LocalizationSettings.json", R"({"$type": "LocalizationSettings", "LanguageSource": "Localization/Terms.csv"})");
    LocalizationSettings* first = ShortAccess::LocalizationSettings();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, ShortAccess::LocalizationSettings());
    EXPECT_EQ(first->LanguageSource, "Localization/Terms.csv");
    EXPECT_EQ(log->Count("LocalizationSettings will be loaded"), 1u);
    EXPECT_STREQ(LocalizationSettings::KeyTableChineseTrad, "Chinese (Traditional)");
}

TEST_F(NamedSettingsTest, AMissingAssetIsTriedAgainOnEveryCall)
{
    EXPECT_EQ(ShortAccess::Build(), nullptr);
    EXPECT_EQ(ShortAccess::Build(), nullptr);
    // Two lines for two calls: a failed load is not remembered, so an asset that turns up later
    // can still be found.
    EXPECT_EQ(log->Count("BuildSettings will be loaded"), 2u);
}

TEST_F(NamedSettingsTest, CheatsCountOnlyWhenTheBuildEnablesThemExceptRunTimeSwitches)
{
    dir.Write("Resources/BuildSettings.json", R"({"$type": "BuildSettings", "CheatsEnable": false})");
    // Built directly and not loaded, so only the build settings come from a file. They decide
    // whether the flags set here count.
    CheatsSettings cheats;
    cheats.FreeForSale = true;
    cheats.UnlockAllTurrets = true;
    EXPECT_FALSE(cheats.CheatFreeForSale());
    EXPECT_FALSE(cheats.CheatUnlockAllTurrets());
    // The run-time switch counts even though the build has cheats off, while the plain flag above
    // did not.
    cheats.freeForSaleAtRuntime = true;
    EXPECT_TRUE(cheats.CheatFreeForSale());
    // Changes the kept object itself, so the cheats see it on their next call without a reload.
    // UnlockAllTurrets was set all along and counts from here on.
    ShortAccess::Build()->CheatsEnable = true;
    EXPECT_TRUE(cheats.CheatUnlockAllTurrets());
}

TEST(VersionSettings, FullVersionNamesTheBuildKind)
{
    struct Case {
        bool dev, stats;
        const char* text;
    } cases[] = {
        {true, true, "1.2.3.45 Development Stats"},
        {true, false, "1.2.3.45 Development"},
        {false, true, "1.2.3.45 Stats"},
        {false, false, "1.2.3.45"},
    };
    for (const Case& c : cases) {
        VersionSettings v;
        v.Major = 1;
        v.Feature = 2;
        v.Minor = 3;
        v.Build = 45;
        v.IsDevBuild = c.dev;
        v.EnableStats = c.stats;
        EXPECT_EQ(v.FullVersion(), c.text);
    }
}

} // namespace
} // namespace durnhold
