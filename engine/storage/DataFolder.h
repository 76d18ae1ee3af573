#pragma once
// The persistent-data folder: --data-dir when given, otherwise the platform's per-user folder.
#include <filesystem>
#include <string>

namespace engine {

class DataFolder {
public:
    // Chooses and creates the folder. Returns false (with a log line) when it cannot be made.
    static bool Configure(const std::string& overridePath);
    static const std::filesystem::path& Path() { return s_Path; }
    static void SetPath(std::filesystem::path path) { s_Path = std::move(path); }

private:
    static inline std::filesystem::path s_Path = ".";
};

} // namespace engine
