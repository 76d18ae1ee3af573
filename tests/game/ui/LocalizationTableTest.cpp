// The localization table as designers write it: rows read and rows refused, the fallbacks of a missing text,
// and the current language kept in the preferences.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/preferences/PreferencesDefaultStrategy.h"
#include "game/core/preferences/PreferencesGeneric.h"
#include "game/ui/localization/LocalizationTable.h"
#include "tests/game/core/save/PersistenceTestSupport.h"

namespace durnhold {
namespace {

// Feeds CSV text into a localization table and checks which terms it keeps, which rows or headers
// it refuses and what it logs. The parsing test uses text in memory with a made-up file name,
// which shows up as the prefix of each message. The language tests add the preferences, through
// which a choice made on one table reaches a table parsed later. The last test loads the shipped
// file and compares it with its own raw reading of the lines. A log capture must be open before
// the work whose messages are counted.
TEST(LocalizationTable, ReadsQuotedCellsAndReportsEachBadRowWithItsLineAndSkipsIt)
{
    engine::ScopedCapture log;
    LocalizationTable table;
    table.Parse("\xEF\xBB\xBFKey,Description,English,Russian\r\n"
                "UI/Play,the button,Play,Играть\r\n"
                "UI/Quote,\"with, a comma\",\"He said \"\"go\"\"\",\"две\nстроки\"\n"
                "UI/Short,too few cells\n"
                "\n"
                ",no key,Text,Текст\n"
                "UI/Play,given twice,Again,Снова\n"
                "UI/Last,the end,Last,Конец\n"
                "UI/Open,\"never closed,Open,Открыть\n",
                "Localization/Test.csv");
    EXPECT_EQ(table.Text("UI/Play", "English"), "Play") << "the first row of a key is kept";
    EXPECT_EQ(table.Text("UI/Quote", "English"), "He said \"go\"");
    EXPECT_EQ(table.Text("UI/Quote", "Russian"), "две\nстроки");
    EXPECT_EQ(table.Text("UI/Last", "Russian"), "Конец");
    // The three are UI/Play, UI/Quote and UI/Last.
    EXPECT_EQ(table.TermCount(), 3u);
    const char* reported[] = {
        "Localization/Test.csv: line 5: expected 4 cells, found 2; the row is skipped",
        "Localization/Test.csv: line 7: the row has no key; it is skipped",
        "Localization/Test.csv: line 8: the key \"UI/Play\" is given twice; the later row is skipped",
        "Localization/Test.csv: line 10: a quoted text is not closed; the row is skipped",
    };
    for (const char* line : reported)
        EXPECT_EQ(log->Count(line), 1u) << line;
    // The total equals the number of messages listed above, so the blank line is passed over
    // without a report.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 4u);

    // A bad header costs the whole table: the second text has a well-formed UI/Play row that is
    // dropped with the rest. Columns are counted from 1 with Key included, so the repeated English
    // is column 3.
    struct Header {
        const char* text;
        const char* error;
    } headers[] = {
        {"", "Localization/Bad.csv: the localization table has no header row; it holds no terms"},
        {"English,Russian\nUI/Play,Play,Играть\n", "Localization/Bad.csv: line 1: no \"Key\" column; the table holds no terms"},
        {"Key,English,English\n", "Localization/Bad.csv: line 1: column 3 \"English\" is given twice; the table holds no terms"},
    };
    for (const Header& h : headers) {
        LocalizationTable bad;
        bad.Parse(h.text, "Localization/Bad.csv");
        EXPECT_EQ(log->Count(h.error), 1u) << h.error;
        EXPECT_EQ(bad.TermCount(), 0u);
        EXPECT_TRUE(bad.Languages().empty());
    }
}

// Derives from the data folder fixture because SetCurrentLanguage stores its choice in the
// preferences and a newly parsed table reads it from there.
class LanguageChoiceTest : public testing::DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        PreferencesDefaultStrategy::Init();
        // Description stands between two languages to show that it is skipped wherever it is.
        // UI/Back has English alone and UI/Fr has French alone, so in Russian the first falls back
        // to English and the second has nothing to fall back to.
        table.Parse("Key,English,Russian,Description,French\n"
                    "UI/Play,Play,Играть,the button,Jouer\n"
                    "UI/Back,Back,,a text not yet translated,\n"
                    "UI/Fr,,,only in French,Seulement\n",
                    "Localization/Test.csv");
    }
    LocalizationTable table;
};

TEST_F(LanguageChoiceTest, AMissingTextFallsBackToEnglishThenToTheMarkedTermAndIsReportedOncePerLanguage)
{
    engine::ScopedCapture log;
    EXPECT_EQ(table.CurrentLanguage(), "English") << "nothing stored yet";
    ASSERT_TRUE(table.SetCurrentLanguage("Russian"));
    struct Case {
        const char* term;
        const char* text;
        bool reported;
    } cases[] = {
        {"UI/Play", "Играть", false},
        {"UI/Back", "Back", true},   // English stands in
        {"UI/Fr", "#UI/Fr#", true},  // nothing stands in
        {"UI/None", "#UI/None#", true},
    };
    // Each term is translated twice while the expected count stays at one, so a report repeated on
    // the second lookup would fail here.
    for (const Case& c : cases)
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(table.Translate(c.term), c.text);
            EXPECT_EQ(log->Count(std::string("No translation of \"") + c.term + "\" in Russian"), c.reported ? 1u : 0u) << c.term;
        }
    // One warning for each of the three cases marked as reported; UI/Play adds none.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Warning), 3u);
    EXPECT_EQ(table.Languages(), (std::vector<std::string>{"English", "Russian", "French"})) << "without Key and Description";
}

TEST_F(LanguageChoiceTest, AnUnknownLanguageIsRefusedAndTheChoiceIsKeptInThePreferences)
{
    engine::ScopedCapture log;
    // Key and Description are columns but not languages, and the lower-case name shows that case
    // matters.
    for (const char* unknown : {"Klingon", "Key", "Description", "english"}) {
        EXPECT_FALSE(table.SetCurrentLanguage(unknown)) << unknown;
        EXPECT_EQ(table.CurrentLanguage(), "English");
    }
    EXPECT_EQ(log->Count("No language \"Klingon\" in the localization table; the language stays English"), 1u);
    // A refused choice must leave no trace in the preferences, or the next launch would start from
    // it.
    EXPECT_FALSE(PreferencesGeneric::HasKey(LocalizationTable::LanguagePreferenceKey));

    ASSERT_TRUE(table.SetCurrentLanguage("French"));
    EXPECT_EQ(PreferencesGeneric::GetString(LocalizationTable::LanguagePreferenceKey), "French");
    // The next launch starts in the stored language; one the table lost falls back to English.
    LocalizationTable next;
    next.Parse("Key,English,French\nUI/Play,Play,Jouer\n", "Localization/Test.csv");
    // Nobody set a language on this table, so French can only have come from the stored
    // preference.
    EXPECT_EQ(next.CurrentLanguage(), "French");
    EXPECT_EQ(next.Translate("UI/Play"), "Jouer");
    LocalizationTable without;
    without.Parse("Key,English\nUI/Play,Play\n", "Localization/Test.csv");
    EXPECT_EQ(without.CurrentLanguage(), "English");
    EXPECT_EQ(log->Count("The stored language \"French\" is not in the localization table; English is used"), 1u);
}

// The shipped table: every text reads in every language its header names, so a player who picks any of them
// meets no English stand-in and no marked term.
TEST(LocalizationTable, TheShippedTableHasEveryTextInEveryLanguage)
{
    const std::string file = std::string(DURNHOLD_SOURCE_DIR) + "/content/" + LocalizationTable::DefaultFile;
    engine::ScopedCapture log;
    LocalizationTable table;
    ASSERT_TRUE(table.Load(file));
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u) << "every row reads";
    ASSERT_EQ(table.Languages().size(), 11u);
    // The raw file is read again to get the keys independently of the parser. The text up to the
    // first comma is taken as the term, so this check needs each row on one physical line: a cell
    // that ran on to a second line would have its remainder looked up as a term.
    std::ifstream in(file);
    std::string line;
    std::getline(in, line); // the header
    // Gaps are gathered and reported together, so one run names each missing text.
    std::string missing;
    int terms = 0;
    while (std::getline(in, line)) {
        const std::string term = line.substr(0, line.find(','));
        if (term.empty())
            continue;
        ++terms;
        // Text is asked and not Translate, because Translate would put English in the gap and hide
        // it.
        for (const std::string& language : table.Languages())
            if (table.Text(term, language).empty())
                missing += term + " in " + language + "\n";
    }
    // Without this, a file that yielded no terms would pass, since the list of missing texts would
    // be empty as well.
    EXPECT_GT(terms, 100);
    EXPECT_TRUE(missing.empty()) << missing;
}

} // namespace
} // namespace durnhold
