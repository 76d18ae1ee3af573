#pragma once
// The file work behind the save repository: each step has a wrapper that writes its diagnostic line first.
// Paths are save paths (without the extension); the worker adds it.
#include <memory>
#include <string>
#include <vector>

namespace durnhold {

class GameSave;
class ISaveWorkCallback;

class SaveWork {
public:
    explicit SaveWork(ISaveWorkCallback* callback) : m_Callback(callback) {}
    virtual ~SaveWork() = default;

    void CreateDirectory(const std::string& path);
    void Save(const std::string& path, GameSave& save);
    void Load(const std::string& path);
    void Delete(const std::string& path);
    std::vector<std::string> GetSavesFromDirectory(const std::string& path);
    void Rename(const std::string& oldPath, const std::string& newPath) { DoRename(oldPath, newPath); }

    virtual void WaitForPendingWrites() {}

protected:
    virtual void DoSave(const std::string& path, GameSave& data) = 0;
    virtual void DoLoad(const std::string& path) = 0;
    virtual void DoDelete(const std::string& path) = 0;
    virtual void DoCreateDirectory(const std::string& path) = 0;
    virtual void DoRename(const std::string& oldPath, const std::string& newPath) = 0;
    virtual std::vector<std::string> DoGetSavesFromDirectory(const std::string& path) = 0;

    void OnSaveComplete(const std::string& path, bool success, std::shared_ptr<GameSave> copy);
    void OnLoadComplete(const std::string& path, bool success, std::shared_ptr<GameSave> data);

    ISaveWorkCallback* m_Callback;
};

} // namespace durnhold
