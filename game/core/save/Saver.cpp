/*
 * Caches records by save path and leaves the file work to the worker, which reports back through
 * the two completion methods. A load reports before it returns, so GetOrLoad can look into the
 * cache right after it. A write may report later, and its record enters the cache only then.
 * Events carry the save name, which is looked up from the path.
 */
#include "game/core/save/Saver.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <vector>

#include "game/core/log/Log.h"
#include "game/core/save/GameSave.h"
#include "game/core/save/SaveWorkStandalone.h"

namespace durnhold {

Saver::Saver(const FileSettings* settings) : m_SaveWorker(std::make_unique<SaveWorkStandalone>(this, settings)) {}

Saver::~Saver()
{
    // Writes still waiting for their frames are done now, while this repository can take their reports.
    m_SaveWorker->WaitForPendingWrites();
}

std::string Saver::UtcTimestamp()
{
    const auto now = std::chrono::system_clock::now();
    const auto sinceEpoch = now.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    // The part below a second in steps of 100 microseconds: 123456 microseconds give 1234, the
    // last four digits of the stamp.
    const auto tenThousandths = std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch - seconds).count() / 100;
    const std::time_t time = static_cast<std::time_t>(seconds.count());
    std::tm utc{};
    gmtime_r(&time, &utc);
    // Fixed widths with the largest unit first let stamps sort as text in order of time.
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{:04}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                       utc.tm_sec, tenThousandths);
}

const std::string& Saver::NameOf(const std::string& path) const
{
    auto it = PathToNameConveter.find(path);
    return it == PathToNameConveter.end() ? path : it->second;
}

void Saver::Save(const std::string& savename, GameSave& save)
{
    Log::i("Saving of " + savename + " starting...");
    SavingStarted.Raise(savename);
    m_SaveWorker->CreateDirectory(m_Paths.DirectoryPath());
    const std::string path = m_Paths.SavePath(savename);
    // Entered before the worker is called, because it may report before its Save returns, and the
    // report needs the name.
    PathToNameConveter[path] = savename;
    save.Timestamp = UtcTimestamp();
    m_SaveWorker->Save(path, save);
}

void Saver::UpdateAllSaveData(const SavesCallback& callback)
{
    const std::string folder = m_Paths.SavePath("");
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::w("Saves folder aren't exist. Creating new save folder in " + folder + ".");
        m_SaveWorker->CreateDirectory(folder);
    }
    for (const std::string& name : m_SaveWorker->GetSavesFromDirectory(folder)) {
        // An encoded name stays the same when encoded again, so a name from the folder gives the
        // key its record was cached under.
        if (LoadedSaves.count(m_Paths.SavePath(name)))
            continue;
        // The record returned is dropped, yet the cache has one: GetSaveCopy loads again after
        // taking its entry.
        if (GetOrLoad(name))
            Log::i("Save " + name + " added to LoadedSaves");
        else
            Log::e("Loading error! save = " + name);
    }
    std::vector<std::shared_ptr<GameSave>> records;
    records.reserve(LoadedSaves.size());
    for (const auto& [path, record] : LoadedSaves)
        if (record)
            records.push_back(record);
    if (callback)
        callback(records);
}

std::shared_ptr<GameSave> Saver::GetOrLoad(const std::string& savename)
{
    if (auto copy = GetSaveCopy(savename))
        return copy;
    Load(savename);
    return GetSaveCopy(savename);
}

void Saver::Delete(const std::string& savename)
{
    Log::i("Deleting of " + savename + " starting...");
    const std::string path = m_Paths.SavePath(savename);
    LoadedSaves.erase(path);
    m_SaveWorker->Delete(path);
}

void Saver::WaitForPendingWrites() { m_SaveWorker->WaitForPendingWrites(); }

void Saver::Load(const std::string& savename)
{
    Log::i("Loading of " + savename + " starting...");
    const std::string path = m_Paths.SavePath(savename);
    PathToNameConveter[path] = savename;
    m_SaveWorker->Load(path);
}

std::shared_ptr<GameSave> Saver::GetSaveCopy(const std::string& savename)
{
    const std::string path = m_Paths.SavePath(savename);
    Log::i("Try to get save " + savename + " at path " + path);
    auto it = LoadedSaves.find(path);
    if (it == LoadedSaves.end()) {
        Log::i("Save at " + path + " was not loaded");
        return nullptr;
    }
    std::shared_ptr<GameSave> taken = std::move(it->second);
    // If the read that follows fails, the path has no entry, and the next GetOrLoad tries the file
    // again.
    LoadedSaves.erase(it);
    // The caller owns what it was given; the cache holds a record read afresh.
    Load(savename);
    return taken;
}

void Saver::OnSaveComplete(const std::string& path, bool success, std::shared_ptr<GameSave> copy)
{
    const std::string& name = NameOf(path);
    // A success without a record means that it could not be read back or that the profile was
    // deleted during the write; the cache is then left as it is.
    if (success && copy)
        LoadedSaves[path] = std::move(copy);
    if (!success)
        Log::e("Saving of " + name + " failed; its file keeps the last record that was saved");
    SavingFinished.Raise(name, success);
}

void Saver::OnLoadComplete(const std::string& path, bool success, std::shared_ptr<GameSave> data)
{
    if (success && data)
        LoadedSaves[path] = std::move(data);
    // Raised after a failed load too, so it marks the end of loading, not its success.
    SaveLoaded.Raise(NameOf(path));
}

} // namespace durnhold
