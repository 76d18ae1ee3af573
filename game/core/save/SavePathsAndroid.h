#pragma once
// Save files in the folder "Saves" of the persistent-data folder. A save name becomes a file name only
// through SafeFileName, so no name (typed by the player or read from a file) can leave that folder.
#include <string>
#include <string_view>

#include "game/core/save/ISavePaths.h"

namespace durnhold {

class SavePathsAndroid final : public ISavePaths {
public:
    static constexpr const char* FolderName = "Saves";
    static constexpr std::size_t MaxFileNameLength = 128; // leaves room for the extension and our suffixes

    std::string DirectoryPath() const override;
    // The folder itself for the empty name.
    std::string SavePath(const std::string& savename) const override;
    // The save path + ".corrupted_" + the local time "HH.mm.dd.MM.yyyy".
    std::string GetCorruptedPath(const std::string& savename) const override;

    // Letters, digits, '-', '_' and ' ' stay; every other byte (separators, dots, control characters,
    // anything outside ASCII) becomes "%XX". A name that is already safe is unchanged, so names listed from
    // the folder map back to their own files; the result is capped at MaxFileNameLength.
    static std::string SafeFileName(std::string_view savename);
    // path + ".corrupted_" + the local time, numbered when that name is taken.
    static std::string CorruptedName(const std::string& path);
};

} // namespace durnhold
