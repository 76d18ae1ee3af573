/*
 * Base fixture that gives a test its own directory under the system's temporary path, with small
 * helpers to read and write whole files as raw bytes.
 */
#pragma once
// A fresh folder per engine storage test, removed afterwards.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace engine::testing {

class StorageFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id separates test programs running side by side, and the counter separates
        // tests within one process, as in storage-4711-0 and storage-4711-1.
        static std::atomic<int> counter{0};
        m_Folder = std::filesystem::temp_directory_path() / "durnhold-tests"
                 / ("storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a run that ended before its TearDown may have left a folder
        // of this name.
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
    }
    void TearDown() override
    {
        // With an error code, a failed removal does not throw, so cleanup cannot fail a test that
        // passed.
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }
    const std::filesystem::path& Folder() const { return m_Folder; }

    static std::string Read(const std::filesystem::path& file)
    {
        // A file that cannot be opened reads as an empty string, so check for existence where the
        // difference matters.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void Write(const std::filesystem::path& file, const std::string& text)
    {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }

private:
    std::filesystem::path m_Folder;
};

} // namespace engine::testing
