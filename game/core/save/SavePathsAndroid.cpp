/*
 * Turns save names into paths inside one folder and builds names for files that are set aside. A
 * name is encoded byte by byte before it is joined to the folder; the extension is still missing
 * from the result. The disk is only asked whether a candidate name is taken.
 */
#include "game/core/save/SavePathsAndroid.h"

#include <ctime>
#include <filesystem>
#include <fmt/format.h>

#include "engine/storage/DataFolder.h"

namespace durnhold {
namespace {
bool IsSafe(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ' ' || c == '%';
}
} // namespace

std::string SavePathsAndroid::SafeFileName(std::string_view savename)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(savename.size());
    for (char ch : savename) {
        // Made unsigned first: a plain char may be negative, and shifting it would index outside
        // Hex. '/' is 0x2F and becomes "%2F".
        const auto c = static_cast<unsigned char>(ch);
        // '%' is kept as it is so that an encoded name stays the same when encoded again.
        std::string piece = IsSafe(c) ? std::string(1, ch) : std::string{'%', Hex[c >> 4], Hex[c & 0xF]};
        // A piece goes in whole or not at all: after 126 bytes an escape of 3 would make 129, past
        // 128, so the name ends there.
        if (out.size() + piece.size() > MaxFileNameLength)
            break;
        out += piece;
    }
    return out;
}

std::string SavePathsAndroid::DirectoryPath() const { return (engine::DataFolder::Path() / FolderName).string(); }

std::string SavePathsAndroid::SavePath(const std::string& savename) const
{
    if (savename.empty())
        return DirectoryPath();
    return (std::filesystem::path(DirectoryPath()) / SafeFileName(savename)).string();
}

std::string SavePathsAndroid::GetCorruptedPath(const std::string& savename) const { return CorruptedName(SavePath(savename)); }

std::string SavePathsAndroid::CorruptedName(const std::string& path)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string base = fmt::format("{}.corrupted_{:02}.{:02}.{:02}.{:02}.{:04}", path, local.tm_hour, local.tm_min, local.tm_mday,
                                         local.tm_mon + 1, local.tm_year + 1900);
    std::string candidate = base;
    std::error_code ec;
    // A second file set aside in the same minute gets "_2"; the numbering ends at "_999".
    for (int n = 2; std::filesystem::exists(candidate, ec) && n < 1000; ++n)
        candidate = base + "_" + std::to_string(n);
    return candidate;
}

} // namespace durnhold
