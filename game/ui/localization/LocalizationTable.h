#pragma once
// The localization table: a CSV file in content/ whose header names a "Key" column, a "Description" column and
// one column per language, and whose rows give a term and its texts. It is designer data: a row that cannot
// be read (a wrong number of cells, no key, a key given twice) is reported with the file and line and
// skipped. It keeps the current language, starting from the player's stored choice or "English", and stores
// every new choice in the preferences. A term without a text in the current language falls back to English,
// then to "#" + term + "#", and is reported once per language.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace durnhold {

class LocalizationTable {
public:
    static constexpr const char* DefaultFile = "Localization/Localization.csv"; // under content/
    static constexpr const char* LanguagePreferenceKey = "Language";
    static constexpr const char* FallbackLanguage = "English";

    // Reads the table; false (logged) when the file cannot be read. Replaces what was read before.
    bool Load(const std::filesystem::path& file);
    // The same from text; file names the source in error lines.
    void Parse(std::string_view text, std::string_view file);

    // Every column of the header, "Key" and "Description" included.
    const std::vector<std::string>& Columns() const { return m_Columns; }
    // The language columns, in table order.
    std::vector<std::string> Languages() const;
    bool HasLanguage(std::string_view language) const;
    size_t TermCount() const { return m_Rows.size(); }

    // The player's stored choice when the table knows it, else English; read on the first call.
    const std::string& CurrentLanguage();
    // False (logged) for a language the table does not have: the current one stays. Stores the choice.
    bool SetCurrentLanguage(std::string_view language);
    // The text of a term in the current language, with the fallbacks above.
    std::string Translate(std::string_view term);
    // The text of a term in one language; empty when the table has none.
    std::string_view Text(std::string_view term, std::string_view language) const;

    // The process's table, read from the main designer data registry's content folder on first use.
    static LocalizationTable& Main();
    static void ResetMain();

private:
    static bool IsLanguageColumn(std::string_view column) { return column != "Key" && column != "Description"; }
    int ColumnOf(std::string_view name) const;

    std::vector<std::string> m_Columns;
    std::unordered_map<std::string, std::vector<std::string>> m_Rows; // by term, a cell per column
    std::string m_Current;
    bool m_CurrentChosen = false;
    std::set<std::pair<std::string, std::string>> m_Reported; // (term, language) already reported
};

} // namespace durnhold
