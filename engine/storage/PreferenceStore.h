#pragma once
// The engine's key-value preference store: integers and texts under text keys, kept in memory and written
// as one JSON object to a file in the data folder by Save (through WriteFileAtomically). A damaged file is
// reported, set aside and replaced by an empty store; a value of an unexpected kind is reported and dropped.
// Main thread only.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    static constexpr const char* FileName = "preferences.json";
    static constexpr std::size_t MaxFileBytes = 4u << 20;

    // Reads the file now; a missing file is an empty store.
    explicit PreferenceStore(std::filesystem::path file);

    // The store of the data folder. Opened on first use, and again when the data folder has changed
    // (writing what the previous one had not saved).
    static PreferenceStore& Main();
    // Drops the process-wide store without saving (tests).
    static void ResetMain();

    bool HasKey(std::string_view key) const;
    // The stored integer, or the default when the key is absent or holds a text.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    // The stored text, or the default when the key is absent or holds an integer.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    // Makes every value durable. Returns false (with an error line naming the file) when the write fails;
    // the values stay in memory and the next Save tries again.
    bool Save();
    bool IsDirty() const { return m_Dirty; }
    const std::filesystem::path& File() const { return m_File; }
    std::size_t Count() const { return m_Values.size(); }

private:
    void Load();
    void SetAside(const std::string& cause);

    using Value = std::variant<int, std::string>;
    std::filesystem::path m_File;
    std::map<std::string, Value, std::less<>> m_Values;
    bool m_Dirty = false;
    static inline std::unique_ptr<PreferenceStore> s_Main;
};

} // namespace engine
