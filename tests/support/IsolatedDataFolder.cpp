// Linked into every test program: until a test chooses its own, the data folder (preferences, saves, logs)
// is a fresh folder of this process, so tests running side by side never share or leave behind player data.
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "engine/storage/DataFolder.h"

namespace {

class IsolatedDataFolder {
public:
    IsolatedDataFolder()
        : m_Path(std::filesystem::temp_directory_path() / ("durnhold-test-data-" + std::to_string(static_cast<long>(::getpid()))))
    {
        std::error_code ec;
        // A folder of an earlier process that had this id and did not end cleanly is not this one's data.
        std::filesystem::remove_all(m_Path, ec);
        std::filesystem::create_directories(m_Path, ec);
        engine::DataFolder::SetPath(m_Path);
    }
    ~IsolatedDataFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }

private:
    std::filesystem::path m_Path;
};

const IsolatedDataFolder g_IsolatedDataFolder;

} // namespace
