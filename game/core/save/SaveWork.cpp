/*
 * Puts a log line in front of the steps that a derived worker supplies. Requests go from the
 * public calls to the virtual steps; results come back from the derived worker through the two
 * completion methods, which log them and hand the record to the callback.
 */
#include "game/core/save/SaveWork.h"

#include <fmt/format.h>

#include <iterator>
#include <string_view>

#include "game/core/log/Log.h"
#include "game/core/save/GameSave.h"
#include "game/core/save/ISaveWorkCallback.h"

namespace durnhold {

void SaveWork::CreateDirectory(const std::string& path)
{
    Log::i("Creating directory at " + path);
    DoCreateDirectory(path);
}

void SaveWork::Save(const std::string& path, GameSave& save)
{
    Log::i("Saving to storage. Path " + path);
    DoSave(path, save);
}

void SaveWork::Load(const std::string& path)
{
    Log::i("Loading from storage. Path " + path);
    DoLoad(path);
}

void SaveWork::Delete(const std::string& path)
{
    Log::i("Deleting from storage. Path " + path);
    DoDelete(path);
}

std::vector<std::string> SaveWork::GetSavesFromDirectory(const std::string& path)
{
    Log::i("Get all saves from " + path);
    return DoGetSavesFromDirectory(path);
}

// A worker may call this before its Save has returned, so the callback must cope with being
// entered from within a save request.
void SaveWork::OnSaveComplete(const std::string& path, bool success, std::shared_ptr<GameSave> copy)
{
    // Written into a buffer on the stack: a finished write is reported in a frame that may make nothing else.
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), "Saving at {0} completed. Success = {1}", path, success ? "True" : "False");
    Log::i(std::string_view(line.data(), line.size()));
    // Without a callback the record is dropped after the log line.
    if (m_Callback)
        m_Callback->OnSaveComplete(path, success, std::move(copy));
}

void SaveWork::OnLoadComplete(const std::string& path, bool success, std::shared_ptr<GameSave> data)
{
    Log::i(fmt::format("Loading at {0}completed. Success = {1}", path, success ? "True" : "False"));
    if (m_Callback)
        m_Callback->OnLoadComplete(path, success, std::move(data));
}

} // namespace durnhold
