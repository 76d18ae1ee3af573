#pragma once
// Where save files live. A save path is the file's full path without its extension.
#include <string>

namespace durnhold {

class ISavePaths {
public:
    virtual ~ISavePaths() = default;
    virtual std::string DirectoryPath() const = 0;
    virtual std::string SavePath(const std::string& savename) const = 0;
    virtual std::string GetCorruptedPath(const std::string& savename) const = 0;
};

} // namespace durnhold
