#pragma once
// Where a save worker reports finished writes and reads (on the main thread).
#include <memory>
#include <string>

namespace durnhold {

class GameSave;

class ISaveWorkCallback {
public:
    virtual ~ISaveWorkCallback() = default;
    // data: the record read back from the written bytes, or none.
    virtual void OnSaveComplete(const std::string& path, bool success, std::shared_ptr<GameSave> data) = 0;
    virtual void OnLoadComplete(const std::string& path, bool success, std::shared_ptr<GameSave> data) = 0;
};

} // namespace durnhold
