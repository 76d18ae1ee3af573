/*
 * Checks the game's log calls by capturing the lines they write and reading back text and
 * severity. Plain messages must come through unchanged. Debug messages must appear only when a
 * process-wide build flag and a switch in the build settings are both on, and must cost no
 * formatting otherwise, which two counters make visible. The debug test changes shared state (main
 * registry, cached settings, build flag) and puts it back at the end.
 */
#include "game/core/log/Log.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/BuildInfo.h"
#include "game/GameAssetTypes.h"
#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "tests/support/TempDir.h"

namespace durnhold {
namespace {

// Counts how often a Counted has been turned into text. It is shared by the whole file, so a test
// sets it to zero before relying on it.
int g_Conversions = 0;

struct Counted {
    int value;
};
// Counting inside the stream operator exposes formatting even when the finished line is thrown
// away, which the captured log alone could not show.
std::ostream& operator<<(std::ostream& out, const Counted& c)
{
    ++g_Conversions;
    return out << "counted " << c.value;
}

TEST(Log, WritesTextsUnchangedAtTheirSeverity)
{
    engine::ScopedCapture log;
    Log::e("x");
    Log::w("careful");
    Log::i("[ProfileEntityContainer] Updating Profiles");
    auto lines = log->Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "x");
    EXPECT_EQ(lines[0].severity, engine::Severity::Error);
    EXPECT_EQ(lines[1].severity, engine::Severity::Warning);
    EXPECT_EQ(lines[2].text, "[ProfileEntityContainer] Updating Profiles");
    EXPECT_EQ(lines[2].severity, engine::Severity::Info);
}

TEST(Log, DebugLinesNeedADevelopmentBuildAndTheSwitchAndFormatOnlyThen)
{
    // The settings come from a real asset file through the main registry. The reset follows
    // SetMain, so that settings are looked up in this registry from here on.
    testsupport::TempDir dir;
    dir.Write("Resources/BuildSettings.json", R"({"$type": "BuildSettings", "IsCanDebug": true})");
    engine::assets::AssetRegistry registry(dir.Path());
    RegisterGameAssetTypes(registry);
    engine::assets::AssetRegistry::SetMain(&registry);
    ShortAccess::Reset();
    const bool wasDev = engine::BuildInfo::IsDevelopmentBuild();
    engine::ScopedCapture log;
    g_Conversions = 0;

    // The callable form builds its text only for a line that is written.
    int built = 0;
    // The counter is part of the text, so "Play clip 1" further down proves that the two
    // suppressed calls before it never ran the callable.
    const auto text = [&] {
        ++built;
        return "Play clip " + std::to_string(built);
    };

    engine::BuildInfo::SetDevelopmentBuild(false); // a release build: nothing, whatever the settings say
    Log::iDebug(Counted{1});
    Log::iDebug(text);
    EXPECT_EQ(g_Conversions, 0);
    EXPECT_EQ(built, 0);
    EXPECT_EQ(log->Lines().size(), 0u);

    // Now only the settings switch is off, which shows that a development build alone is not
    // enough.
    engine::BuildInfo::SetDevelopmentBuild(true);
    ShortAccess::Build()->IsCanDebug = false;
    Log::iDebug(Counted{2});
    Log::iDebug(text);
    EXPECT_EQ(g_Conversions, 0);
    EXPECT_EQ(built, 0);

    ShortAccess::Build()->IsCanDebug = true;
    Log::iDebug(Counted{3});
    EXPECT_EQ(g_Conversions, 1);
    EXPECT_EQ(log->Count("counted 3"), 1u);
    EXPECT_EQ(log->Lines().back().severity, engine::Severity::Info);
    Log::iDebug(text);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(log->Lines().back().text, "Play clip 1");
    Log::iDebug([] { return Counted{4}; }); // what the callable gives is formatted as a value would be
    EXPECT_EQ(log->Lines().back().text, "counted 4");

    // The checks above are EXPECTs, which do not leave the test on failure, so this clean-up is
    // still reached. The registry is a local and must not remain the main one after the test.
    engine::BuildInfo::SetDevelopmentBuild(wasDev);
    ShortAccess::Reset();
    engine::assets::AssetRegistry::SetMain(nullptr);
}

} // namespace
} // namespace durnhold
