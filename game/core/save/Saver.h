#pragma once
// The save repository: one GameSave per profile in one file, a cache of the records read (keyed by save
// path), and all stored records for the profile slots when they start. The file work is its worker's.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/core/save/ISaveRepository.h"
#include "game/core/save/ISaveWorkCallback.h"
#include "game/core/save/SavePathsAndroid.h"

namespace durnhold {

class FileSettings;
class SaveWorkStandalone;

class Saver final : public ISaveWorkCallback, public ISaveRepository {
public:
    static constexpr const char* TimestampFormat = "yyyyMMddHHmmssffff";

    explicit Saver(const FileSettings* settings);
    ~Saver() override;
    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;

    void Save(const std::string& savename, GameSave& save) override;
    void UpdateAllSaveData(const SavesCallback& callback) override;
    std::shared_ptr<GameSave> GetOrLoad(const std::string& savename) override;
    void Delete(const std::string& savename) override;
    void WaitForPendingWrites() override;

    void OnSaveComplete(const std::string& path, bool success, std::shared_ptr<GameSave> copy) override;
    void OnLoadComplete(const std::string& path, bool success, std::shared_ptr<GameSave> data) override;

    // The current UTC time as "yyyyMMddHHmmssffff" (ten-thousandths of a second last).
    static std::string UtcTimestamp();

    const SavePathsAndroid& Paths() const { return m_Paths; }
    SaveWorkStandalone& SaveWorker() { return *m_SaveWorker; }
    std::size_t CachedCount() const { return LoadedSaves.size(); }

    engine::Event<const std::string&> SaveLoaded;
    engine::Event<const std::string&> SavingStarted;
    engine::Event<const std::string&, bool> SavingFinished;

private:
    void Load(const std::string& savename);
    std::shared_ptr<GameSave> GetSaveCopy(const std::string& savename);
    // The name the path was saved under, or the path itself: valid as long as both are.
    const std::string& NameOf(const std::string& path) const;

    SavePathsAndroid m_Paths;
    std::unique_ptr<SaveWorkStandalone> m_SaveWorker;
    std::map<std::string, std::shared_ptr<GameSave>> LoadedSaves;
    std::map<std::string, std::string> PathToNameConveter;
};

} // namespace durnhold
