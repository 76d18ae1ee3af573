/*
 * Holds settings in a map that is filled from disk at construction and then changed only in memory
 * until Save writes the whole map back. Setters and a delete that finds its key mark the store
 * dirty; a successful Save clears the mark. Main ties one shared store to the current data folder,
 * so DataFolder has to be configured before the first call for the right file to be opened.
 */
#include "engine/storage/PreferenceStore.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace engine {

PreferenceStore::PreferenceStore(std::filesystem::path file) : m_File(std::move(file)) { Load(); }

// Compares paths on every call, so a new data folder takes effect at the next call. The swap
// destroys the old store and leaves earlier references dangling: fetch the store anew rather than
// keep it across a folder change or ResetMain.
PreferenceStore& PreferenceStore::Main()
{
    const std::filesystem::path wanted = DataFolder::Path() / FileName;
    if (!s_Main || s_Main->File() != wanted) {
        if (s_Main && s_Main->IsDirty())
            s_Main->Save();
        s_Main = std::make_unique<PreferenceStore>(wanted);
    }
    return *s_Main;
}

void PreferenceStore::ResetMain() { s_Main.reset(); }

void PreferenceStore::Load()
{
    m_Values.clear();
    std::string text;
    std::string error;
    switch (ReadFileCapped(m_File, MaxFileBytes, text, &error)) {
    case ReadResult::Missing:
        return;
    case ReadResult::TooLarge:
        SetAside(error);
        return;
    case ReadResult::Failed:
        // Unreadable but perhaps fine: leave it where it is, the next Save replaces it.
        Logger::Error(m_File.string() + ": the preferences cannot be read, defaults are used: " + error);
        return;
    case ReadResult::Ok:
        break;
    }
    // With exceptions off, bad text yields a discarded value instead of a throw. An empty file
    // ends up there too, since empty text is not JSON.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions*/ false);
    if (json.is_discarded() || !json.is_object()) {
        SetAside(json.is_discarded() ? "not valid JSON" : "not a JSON object");
        return;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto& v = it.value();
        if (v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() && v.get<long long>() <= std::numeric_limits<int>::max())
            m_Values.emplace(it.key(), static_cast<int>(v.get<long long>()));
        else if (v.is_string())
            m_Values.emplace(it.key(), v.get<std::string>());
        else
            Logger::Error(m_File.string() + ": field '" + it.key() + "': expected a 32-bit integer or a text, the value is dropped");
    }
}

// Appends to the full name, so preferences.json becomes preferences.json.corrupted and replaces an
// earlier file of that name. m_File keeps the original path, where the next Save writes a fresh
// file.
void PreferenceStore::SetAside(const std::string& cause)
{
    std::filesystem::path aside = m_File;
    aside += ".corrupted";
    std::error_code ec;
    std::filesystem::rename(m_File, aside, ec);
    Logger::Error(m_File.string() + ": the preferences are damaged (" + cause + "); defaults are used"
                  + (ec ? std::string(", and the file could not be set aside: ") + ec.message() : ", the file is kept as " + aside.string()));
}

bool PreferenceStore::HasKey(std::string_view key) const { return m_Values.find(key) != m_Values.end(); }

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const
{
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return defaultValue;
    // get_if gives null when the entry holds a text, so HasKey can be true while the default comes
    // back.
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value)
{
    // The lookup works on the string_view itself; a std::string key is built only for an
    // insertion. Assigning to an existing entry may also switch its kind, turning a text into an
    // integer.
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        m_Values.emplace(std::string(key), value);
    else
        it->second = value;
    m_Dirty = true;
}

void PreferenceStore::SetString(std::string_view key, std::string_view value)
{
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        m_Values.emplace(std::string(key), std::string(value));
    else
        it->second = std::string(value);
    m_Dirty = true;
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    auto it = m_Values.find(key);
    if (it == m_Values.end())
        return;
    m_Values.erase(it);
    m_Dirty = true;
}

bool PreferenceStore::Save()
{
    // Starting from an object makes an empty store save as {}. A default-constructed json would be
    // written as null, which Load sets aside as damaged.
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : m_Values) {
        if (const int* i = std::get_if<int>(&value))
            json[key] = *i;
        else
            json[key] = std::get<std::string>(value);
    }
    // Texts written by the game are not always valid UTF-8 (a typed name, a control path): replace, never throw.
    const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    std::error_code ec;
    // A bare file name has an empty parent path and needs no folder.
    if (!m_File.parent_path().empty())
        std::filesystem::create_directories(m_File.parent_path(), ec);
    std::string error;
    if (!WriteFileAtomically(m_File, text, &error)) {
        Logger::Error(m_File.string() + ": the preferences could not be saved: " + error);
        return false;
    }
    // Cleared only after a successful write; cleared earlier, Main would skip saving these values
    // when it swaps stores.
    m_Dirty = false;
    return true;
}

} // namespace engine
