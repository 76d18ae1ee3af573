#pragma once
// Shared by the persistence tests: a fresh data folder per test, and the process-wide state of the
// preference store, the facade and the platform slots put back to empty.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "game/core/platform/IActivityProvider.h"
#include "game/core/platform/IOverlayProvider.h"
#include "game/core/platform/IStorageProvider.h"
#include "game/core/platform/PlatformProvider.h"
#include "game/core/preferences/PreferencesGeneric.h"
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

inline void ResetProcessState()
{
    engine::PreferenceStore::ResetMain();
    PreferencesGeneric::ResetForTests();
    PortingStartup::ResetForTests();
    PlatformStorage::ResetForTests();
    PlatformOverlay::ResetForTests();
    PlatformActivity::ResetForTests();
    PlatformProviderUpdater::ResetForTests();
}

// A test with its own empty data folder.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = MakeTempFolder("data");
        engine::DataFolder::SetPath(m_Folder);
        ResetProcessState();
    }
    void TearDown() override
    {
        ResetProcessState();
        engine::DataFolder::SetPath(".");
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }
    const std::filesystem::path& Folder() const { return m_Folder; }
    std::filesystem::path SavesFolder() const { return m_Folder / "Saves"; }

private:
    std::filesystem::path m_Folder;
};

} // namespace durnhold::testing
