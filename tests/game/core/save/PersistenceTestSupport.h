#pragma once
// Shared by the persistence tests: a fresh data folder per test, and the process-wide state of the
// preference store, the facade, the platform slots, the singletons made with no application and the input
// mode put back as a new process has them.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "game/GameAssetTypes.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/platform/IActivityProvider.h"
#include "game/core/platform/IOverlayProvider.h"
#include "game/core/platform/IStorageProvider.h"
#include "game/core/platform/PlatformProvider.h"
#include "game/core/preferences/PreferencesGeneric.h"
#include "game/core/singletons/SingletonBehaviourBase.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/porting/sdk/PortingStartup.h"

namespace durnhold::testing {

inline std::filesystem::path MakeTempFolder(const std::string& tag)
{
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    if (info)
        name += std::string("-") + info->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    auto path = std::filesystem::temp_directory_path() / "durnhold-tests" / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

inline void WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out << text;
}

inline std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One frame of routines, as the frame loop would run it.
inline void RunFrame()
{
    engine::Time::BeginFrame(1.0f / 60.0f);
    engine::async::Scheduler::Main().Update();
}

inline void ResetProcessState()
{
    engine::PreferenceStore::ResetMain();
    PreferencesGeneric::ResetForTests();
    PortingStartup::ResetForTests();
    PlatformStorage::ResetForTests();
    PlatformOverlay::ResetForTests();
    PlatformActivity::ResetForTests();
    PlatformProviderUpdater::ResetForTests();
    SingletonBehaviourBase::DestroyOrphansForTests();
    InputModeUtil::Reset();
}

// A test with its own empty data folder.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Previous = engine::DataFolder::Path();
        m_Folder = MakeTempFolder("data");
        engine::DataFolder::SetPath(m_Folder);
        ResetProcessState();
    }
    void TearDown() override
    {
        ResetProcessState();
        // Back to the folder this process had (its own temporary one), never the working directory.
        engine::DataFolder::SetPath(m_Previous);
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }
    const std::filesystem::path& Folder() const { return m_Folder; }
    std::filesystem::path SavesFolder() const { return m_Folder / "Saves"; }

private:
    std::filesystem::path m_Previous;
    std::filesystem::path m_Folder;
};

// A small designer data set for achievements: three listed statistics (Counted, StoryRoom, Turrets) and
// one unlisted (Unlisted); version 1.2.3.45; achievements in checking order: Broken (an operator out of range), AtStart
// (an empty And), Never (False), ThreeTimes (Counted at least 3), TwoTurrets (Turrets at least 1).
inline void WriteAchievementContent(const std::filesystem::path& content, const std::string& sdkTypes = R"([{ "$type": "EmptySdk.Creator", "Name": "Local" }])")
{
    for (const char* stat : {"Counted", "StoryRoom", "Turrets", "Unlisted"})
        WriteText(content / "Stats" / (std::string(stat) + ".json"), R"({ "$type": "Stat" })");
    auto condition = [](const std::string& stat, int op, int value) {
        return R"({ "$type": "StatCondition", "Stat": "Stats/)" + stat + R"(", "Comparator": { "Operator": )" + std::to_string(op)
             + R"(, "Value": )" + std::to_string(value) + " } }";
    };
    WriteText(content / "Achievements" / "Broken.json", R"({ "$type": "Achievement", "Condition": )" + condition("Counted", 99, 0) + " }");
    WriteText(content / "Achievements" / "AtStart.json", R"({ "$type": "Achievement", "Condition": { "$type": "And", "Conditions": [] } })");
    WriteText(content / "Achievements" / "Never.json", R"({ "$type": "Achievement", "Condition": { "$type": "False" } })");
    WriteText(content / "Achievements" / "ThreeTimes.json",
              R"({ "$type": "Achievement", "Condition": { "$type": "And", "Conditions": [)" + condition("Counted", 3, 3) + "] } }");
    WriteText(content / "Achievements" / "TwoTurrets.json", R"({ "$type": "Achievement", "Condition": )" + condition("Turrets", 3, 1) + " }");
    WriteText(content / "Resources" / "AchievementSettings.json", R"({
        "$type": "AchievementSettings",
        "Achievements": ["Achievements/Broken", "Achievements/AtStart", "Achievements/Never", "Achievements/ThreeTimes", "Achievements/TwoTurrets"],
        "Stats": ["Stats/Counted", "Stats/StoryRoom", "Stats/Turrets"],
        "StatStoryRoom": "Stats/StoryRoom",
        "StatTurretFound": "Stats/Turrets",
        "TurretsCount": 2
    })");
    WriteText(content / "Resources" / "VersionSettings.json", R"({ "$type": "VersionSettings", "Major": 1, "Feature": 2, "Minor": 3, "Build": 45 })");
    WriteText(content / "Resources" / "SdkSettings.json", R"({ "$type": "SdkSettings", "Types": )" + sdkTypes + " }");
}

// A data folder, the achievement content above as the main registry, and an application object (not
// started) for the process-wide objects that live in its persistent scene.
class GameDataTest : public DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        m_Content = Folder() / "content";
        WriteContent(m_Content);
        m_Registry = std::make_unique<engine::assets::AssetRegistry>(m_Content);
        RegisterGameAssetTypes(*m_Registry);
        engine::assets::AssetRegistry::SetMain(m_Registry.get());
        engine::AppOptions options;
        options.headless = true;
        m_App = std::make_unique<engine::Application>(options);
    }
    void TearDown() override
    {
        m_App.reset(); // its persistent objects go before the assets they point at
        engine::assets::AssetRegistry::SetMain(nullptr);
        m_Registry.reset();
        DataFolderTest::TearDown();
    }
    virtual void WriteContent(const std::filesystem::path& content) { WriteAchievementContent(content); }

    engine::Application& App() { return *m_App; }
    engine::assets::AssetRegistry& Registry() { return *m_Registry; }
    // Ends this application and starts another, as a restart of the process would.
    void Restart()
    {
        m_App.reset();
        engine::AppOptions options;
        options.headless = true;
        m_App = std::make_unique<engine::Application>(options);
    }

private:
    std::filesystem::path m_Content;
    std::unique_ptr<engine::assets::AssetRegistry> m_Registry;
    std::unique_ptr<engine::Application> m_App;
};

} // namespace durnhold::testing
