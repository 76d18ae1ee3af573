/*
 * Parses CSV text into columns and rows keyed by term and answers text lookups from them. Load
 * hands the file's bytes to Parse, which reads the header and then each row through ReadRecord; a
 * faulty header leaves the table empty, while a faulty row costs only that row. Translate settles
 * the current language first, through CurrentLanguage, and then asks Text. Main owns the shared
 * table and builds a new one when the main registry is a different one.
 */
#include "game/ui/localization/LocalizationTable.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/assets/AssetRegistry.h"
#include "game/core/log/Log.h"
#include "game/core/preferences/PreferencesGeneric.h"

namespace durnhold {
namespace {
// One CSV record: cells separated by commas, a cell in double quotes may hold commas, line breaks and ""
// for a quote. Moves i past the record's line break; line counts the lines it spans. False for an open quote.
bool ReadRecord(std::string_view text, size_t& i, std::vector<std::string>& cells, int& lines)
{
    // For example, the record a,"b ""c"", d" gives two cells: a, and b "c", d. The doubled quotes
    // become single ones and the comma inside the quotes does not split.
    cells.clear();
    std::string cell;
    bool quoted = false, wasQuoted = false;
    lines = 1;
    while (i < text.size()) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                i += 2;
                continue;
            }
            if (c == '"') {
                quoted = false;
                ++i;
                continue;
            }
            if (c == '\n')
                ++lines;
            // Carriage returns inside quotes are dropped, so a line break in a text is stored as a
            // plain \n whichever way the file was saved.
            if (c != '\r')
                cell += c;
            ++i;
            continue;
        }
        // A quote opens a quoted cell only as its first character; later in an unquoted cell, as
        // in 5"x, it is kept as text.
        if (c == '"' && cell.empty() && !wasQuoted) {
            quoted = wasQuoted = true;
            ++i;
            continue;
        }
        if (c == ',') {
            cells.push_back(std::move(cell));
            // A moved-from string has no specified content, so it is cleared before the next cell
            // is collected.
            cell.clear();
            wasQuoted = false;
            ++i;
            continue;
        }
        if (c == '\n' || c == '\r') {
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            cells.push_back(std::move(cell));
            return true;
        }
        cell += c;
        ++i;
    }
    // The text ended without a line break: the last cell still has to be added. If a quote is
    // open, that cell has swallowed the rest of the text.
    cells.push_back(std::move(cell));
    return !quoted;
}

// Pairs the table with its registry, so that Main can tell by comparing pointers whether the table
// is still the right one.
struct MainTable {
    std::unique_ptr<LocalizationTable> table;
    const engine::assets::AssetRegistry* from = nullptr; // the registry whose content it was read from
};
MainTable& MainSlot()
{
    static MainTable main;
    return main;
}
} // namespace

bool LocalizationTable::Load(const std::filesystem::path& file)
{
    // Binary mode leaves the line breaks as they are in the file; ReadRecord accepts \n, \r\n and
    // a lone \r.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::e(file.string() + ": the localization table cannot be read; every text shows its term");
        // Parsing an empty text drops the previous contents, so a failed load leaves an empty
        // table and not the old one.
        Parse({}, file.string());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Parse(text.str(), file.string());
    return true;
}

void LocalizationTable::Parse(std::string_view text, std::string_view file)
{
    m_Columns.clear();
    m_Rows.clear();
    // Forgotten with the rows, so a text missing from the new contents is reported again.
    m_Reported.clear();
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3); // a byte-order mark from a spreadsheet export
    size_t i = 0;
    int line = 1, spanned = 1;
    std::vector<std::string> cells;
    const std::string where(file);
    if (text.empty() || !ReadRecord(text, i, cells, spanned)) {
        Log::e(where + ": the localization table has no header row; it holds no terms");
        return;
    }
    line += spanned;
    for (size_t c = 0; c < cells.size(); ++c) {
        bool twice = false;
        for (const std::string& seen : m_Columns)
            twice = twice || seen == cells[c];
        if (twice || cells[c].empty()) {
            Log::e(where + ": line 1: column " + std::to_string(c + 1) + " \"" + cells[c] + "\" is " + (twice ? "given twice" : "unnamed")
                   + "; the table holds no terms");
            // Columns accepted so far are removed too; otherwise the table would offer languages
            // without having any rows.
            m_Columns.clear();
            return;
        }
        m_Columns.push_back(cells[c]);
    }
    const int key = ColumnOf("Key");
    if (key < 0) {
        Log::e(where + ": line 1: no \"Key\" column; the table holds no terms");
        m_Columns.clear();
        return;
    }
    while (i < text.size()) {
        const int at = line;
        const bool closed = ReadRecord(text, i, cells, spanned);
        line += spanned;
        if (cells.size() == 1 && cells[0].empty())
            continue; // a blank line
        const std::string prefix = where + ": line " + std::to_string(at) + ": ";
        if (!closed) {
            Log::e(prefix + "a quoted text is not closed; the row is skipped");
            continue;
        }
        // Every stored row has exactly one cell per column. Text relies on this when it indexes a
        // row by column number without a range check.
        if (cells.size() != m_Columns.size()) {
            Log::e(prefix + "expected " + std::to_string(m_Columns.size()) + " cells, found " + std::to_string(cells.size())
                   + "; the row is skipped");
            continue;
        }
        const std::string& term = cells[static_cast<size_t>(key)];
        if (term.empty()) {
            Log::e(prefix + "the row has no key; it is skipped");
            continue;
        }
        if (m_Rows.count(term)) {
            Log::e(prefix + "the key \"" + term + "\" is given twice; the later row is skipped");
            continue;
        }
        m_Rows.emplace(term, cells);
    }
}

int LocalizationTable::ColumnOf(std::string_view name) const
{
    for (size_t c = 0; c < m_Columns.size(); ++c)
        if (m_Columns[c] == name)
            return static_cast<int>(c);
    return -1;
}

std::vector<std::string> LocalizationTable::Languages() const
{
    std::vector<std::string> out;
    for (const std::string& c : m_Columns)
        if (IsLanguageColumn(c))
            out.push_back(c);
    return out;
}

bool LocalizationTable::HasLanguage(std::string_view language) const { return IsLanguageColumn(language) && ColumnOf(language) >= 0; }

const std::string& LocalizationTable::CurrentLanguage()
{
    // The preference is read once. The fallback is not checked against the table, so the current
    // language can be English even when the table is empty. An unknown stored language is left in
    // the preferences.
    if (!m_CurrentChosen) {
        m_CurrentChosen = true;
        m_Current = FallbackLanguage;
        if (PreferencesGeneric::HasKey(LanguagePreferenceKey)) {
            const std::string stored = PreferencesGeneric::GetString(LanguagePreferenceKey);
            if (HasLanguage(stored))
                m_Current = stored;
            else
                Log::w("The stored language \"" + stored + "\" is not in the localization table; English is used");
        }
    }
    return m_Current;
}

bool LocalizationTable::SetCurrentLanguage(std::string_view language)
{
    // HasLanguage also refuses "Key" and "Description", which are columns but not languages.
    if (!HasLanguage(language)) {
        Log::e("No language \"" + std::string(language) + "\" in the localization table; the language stays " + CurrentLanguage());
        return false;
    }
    // Marks the choice as made, so a later CurrentLanguage() does not replace it with the stored
    // one.
    m_CurrentChosen = true;
    m_Current.assign(language);
    PreferencesGeneric::SetString(LanguagePreferenceKey, m_Current);
    PreferencesGeneric::Save();
    return true;
}

std::string_view LocalizationTable::Text(std::string_view term, std::string_view language) const
{
    // An unknown language, an unknown term and an empty cell all give an empty view. A view with
    // text points into the stored row, so it must not be kept past the next Parse or the table's
    // end.
    const int column = ColumnOf(language);
    if (column < 0 || !IsLanguageColumn(language))
        return {};
    auto it = m_Rows.find(std::string(term));
    return it == m_Rows.end() ? std::string_view{} : std::string_view(it->second[static_cast<size_t>(column)]);
}

std::string LocalizationTable::Translate(std::string_view term)
{
    const std::string& language = CurrentLanguage();
    // An empty cell counts as no translation. A term Quit with an empty cell in the current
    // language gives its English text, and #Quit# if that is empty too.
    if (const std::string_view text = Text(term, language); !text.empty())
        return std::string(text);
    // The insertion succeeds only for a new pair of term and language, which limits the warning to
    // the first miss.
    if (m_Reported.emplace(std::string(term), language).second)
        Log::w("No translation of \"" + std::string(term) + "\" in " + language);
    if (const std::string_view english = Text(term, FallbackLanguage); !english.empty())
        return std::string(english);
    return "#" + std::string(term) + "#";
}

// The returned reference ends with the table: ResetMain, or a call made after the registry has
// changed, destroys it. Fetch it again for each use.
LocalizationTable& LocalizationTable::Main()
{
    MainTable& main = MainSlot();
    const engine::assets::AssetRegistry* assets = engine::assets::AssetRegistry::Main();
    // Read again for another content folder; without one there is nothing to read and the table is empty.
    if (!main.table || main.from != assets) {
        main.table = std::make_unique<LocalizationTable>();
        // Recorded whatever the outcome of the load, so an unreadable file is tried once per
        // registry and not on every call.
        main.from = assets;
        if (assets)
            main.table->Load(assets->ContentRoot() / DefaultFile);
    }
    return *main.table;
}

void LocalizationTable::ResetMain()
{
    MainSlot().table.reset();
    MainSlot().from = nullptr;
}

} // namespace durnhold
