#pragma once
// The profile save files as the profile slots see them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace durnhold {

class GameSave;

class ISaveRepository {
public:
    using SavesCallback = std::function<void(const std::vector<std::shared_ptr<GameSave>>&)>;

    virtual ~ISaveRepository() = default;
    // Stamps the record with the time and writes it; a failure is logged and leaves the file as it was.
    virtual void Save(const std::string& savename, GameSave& save) = 0;
    // Reads every stored record and answers with all of them before returning.
    virtual void UpdateAllSaveData(const SavesCallback& callback) = 0;
    // A record the caller owns, or none.
    virtual std::shared_ptr<GameSave> GetOrLoad(const std::string& savename) = 0;
    virtual void Delete(const std::string& savename) = 0;
    // Finishes every requested write before returning: the last chance before the process ends.
    virtual void WaitForPendingWrites() = 0;
};

} // namespace durnhold
