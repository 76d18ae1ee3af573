/*
 * Gives the fuzz targets a folder named after the process id, made on the first request and reused
 * by later ones, and ends the process when a check fails.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace durnhold::fuzz {
namespace {
class Folder {
public:
    Folder() : m_Path(std::filesystem::temp_directory_path() / ("durnhold-fuzz-" + std::to_string(::getpid())))
    {
        // Anything an earlier process with the same id left behind is cleared, so the folder
        // starts empty.
        std::filesystem::remove_all(m_Path);
        std::filesystem::create_directories(m_Path);
    }
    ~Folder()
    {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(m_Path, ec);
    }
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};
} // namespace

const std::filesystem::path& ScratchFolder()
{
    static const Folder folder;
    return folder.Path();
}

std::filesystem::path WriteScratchFile(std::string_view name, const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path file = ScratchFolder() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing flushes the buffer, so a write that fails only then still shows in the stream state
    // checked next.
    out.close();
    Require(static_cast<bool>(out), "the scratch file is written");
    return file;
}

void Require(bool condition, const char* expectation)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", expectation);
    std::abort();
}

} // namespace durnhold::fuzz
