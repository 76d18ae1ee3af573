/*
 * Saves profile records to real files and loads them back, mostly through a second Saver, so that
 * the result comes from the disk and not from what the first one holds in memory. Between the two,
 * several tests damage, replace or block files, then check the loaded fields, the log and what is
 * left in the folder. The fixture's Settings is handed to the Savers by pointer, and the tests
 * change it before they build one. With SaveOtherThread set, a write spans frames, so those tests
 * create an Application first and step it or wait for the pending writes.
 */
#include "game/core/save/Saver.h"

#include <ctime>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/RecordArchive.h"
#include "game/core/save/FileSettings.h"
#include "game/core/save/GameSave.h"
#include "game/core/save/SavePathsAndroid.h"
#include "game/core/save/SaveWorkStandalone.h"
#include "tests/game/core/save/PersistenceTestSupport.h"

namespace durnhold {
namespace {

// Gives the fields values that differ from one another, so a lost or swapped field shows in the
// comparison. IsCoreFind is false between two true flags for the same reason, and the quoted note
// and the negative count test escaping and signs.
std::shared_ptr<ProfileEntity> FullProfile(int id, const std::string& name, int dust)
{
    auto p = std::make_shared<ProfileEntity>(name, id);
    p->DustQuantity = dust;
    p->KeyQuantity = 4;
    p->BoughtRelics = {"relic-drill", "relic-lamp"};
    p->LastNoteKeys = {"note-1", "note \"quoted\""};
    p->StartDungeonNames = {"Start/Grid1"};
    p->Tutorials = {"tutorial-dig"};
    p->LockedGenerationRelics = {"Lamp"};
    p->MetashopDialogsReaded = {"dialog-1"};
    p->TurretsFound = {"Gatling", "Laser"};
    p->IsBossDeath = true;
    p->IsCoreFind = false;
    p->IsEndGame = true;
    p->CurrentDifficulty = Difficulty::Insane;
    p->Stats = {{"kills", 12}, {"deaths", -1}};
    return p;
}

// Uses EXPECT and not ASSERT, so one run reports all the fields that differ. A field added to the
// profile is covered only once it is set in FullProfile and compared here.
void ExpectSameProfile(const ProfileEntity& a, const ProfileEntity& b)
{
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Id, b.Id);
    EXPECT_EQ(a.DustQuantity, b.DustQuantity);
    EXPECT_EQ(a.KeyQuantity, b.KeyQuantity);
    EXPECT_EQ(a.BoughtRelics, b.BoughtRelics);
    EXPECT_EQ(a.LastNoteKeys, b.LastNoteKeys);
    EXPECT_EQ(a.StartDungeonNames, b.StartDungeonNames);
    EXPECT_EQ(a.Tutorials, b.Tutorials);
    EXPECT_EQ(a.LockedGenerationRelics, b.LockedGenerationRelics);
    EXPECT_EQ(a.MetashopDialogsReaded, b.MetashopDialogsReaded);
    EXPECT_EQ(a.TurretsFound, b.TurretsFound);
    EXPECT_EQ(a.IsBossDeath, b.IsBossDeath);
    EXPECT_EQ(a.IsCoreFind, b.IsCoreFind);
    EXPECT_EQ(a.IsEndGame, b.IsEndGame);
    EXPECT_EQ(a.CurrentDifficulty, b.CurrentDifficulty);
    EXPECT_EQ(a.Stats, b.Stats);
}

class SaverTest : public testing::DataFolderTest {
protected:
    void SetUp() override
    {
        DataFolderTest::SetUp();
        // A single binary entry. Tests that need JSON change File[0] or replace the list before
        // they build a Saver.
        Settings.File = {SaveFileSettings{".sav", engine::RecordFormat::Binary}};
    }
    // Joins the name as it stands, without escaping. For a name with dots or slashes the caller
    // passes the escaped form, such as "0%2E%2E%2Fx".
    std::filesystem::path SaveFile(const std::string& name, const char* ext = ".sav") const { return SavesFolder() / (name + ext); }
    // Relies on the callback having run by the time UpdateAllSaveData returns, since out is
    // captured by reference and returned straight after.
    static std::vector<std::shared_ptr<GameSave>> All(Saver& saver)
    {
        std::vector<std::shared_ptr<GameSave>> out;
        saver.UpdateAllSaveData([&](const auto& records) { out = records; });
        return out;
    }

    static engine::AppOptions Headless()
    {
        engine::AppOptions o;
        o.headless = true;
        return o;
    }
    // Frames until the worker has nothing left to write.
    static void RunUntilWritten(Saver& saver)
    {
        // A running write or a queued one keeps the loop going. The cap of 2000 frames, at least
        // two seconds with the sleep, turns a write that never ends into a failed check instead of
        // a hang.
        for (int frame = 0; frame < 2000 && (saver.SaveWorker().IsWriting() || saver.SaveWorker().QueuedWrites() > 0); ++frame) {
            testing::RunFrame();
            // Gives the writing thread real time; bare frames could use up the cap before the disk
            // is done.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(saver.SaveWorker().IsWriting());
    }

    FileSettings Settings;
};

// Runs the same round trip once for each record format, so the two cannot drift apart in the
// fields they store.
class SaverFormats : public SaverTest, public ::testing::WithParamInterface<engine::RecordFormat> {};

TEST_P(SaverFormats, AProfileRoundTripsEveryField)
{
    Settings.File[0].DataFormat = GetParam();
    // The name holds letters outside ASCII, a space, dots and a slash. The file name has to escape
    // some of these, while the name inside the record must come back unchanged.
    auto profile = FullProfile(1, "Ærøskøbing ../2", 1234);
    {
        Saver saver(&Settings);
        GameSave save(profile);
        save.GameVersion = "1.2.3.45";
        saver.Save("1" + profile->Name, save);
    }
    Saver saver(&Settings);
    auto records = All(saver);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->Version, GameSave::CurrentVersion);
    EXPECT_EQ(records[0]->GameVersion, "1.2.3.45");
    EXPECT_EQ(records[0]->Level, "");
    // The test sets no time stamp, yet the loaded record must carry one of full length.
    EXPECT_EQ(records[0]->Timestamp.size(), 18u);
    ExpectSameProfile(*records[0]->Profile, *profile);
    if (GetParam() == engine::RecordFormat::JSON) {
        // SaveFile does not escape, so the test asks for the file name that the save name is
        // mapped to.
        const std::string text = testing::ReadText(SaveFile(SavePathsAndroid::SafeFileName("1" + profile->Name)));
        EXPECT_NE(text.find("\"MetashopDialogsReaded\""), std::string::npos) << "the JSON form is readable text";
    }
}

INSTANTIATE_TEST_SUITE_P(BothFormats, SaverFormats, ::testing::Values(engine::RecordFormat::Binary, engine::RecordFormat::JSON),
                         [](const auto& info) { return info.param == engine::RecordFormat::Binary ? "Binary" : "JSON"; });

TEST_F(SaverTest, TheTimeStampIsEighteenDigitsOfUtc)
{
    // Year, month, day and hour, ten digits; tm_year counts from 1900 and tm_mon from 0, hence the
    // additions.
    auto utcPrefix = [] {
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        return fmt::format("{:04}{:02}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour);
    };
    const std::string before = utcPrefix();
    const std::string stamp = Saver::UtcTimestamp();
    const std::string after = utcPrefix();
    ASSERT_EQ(stamp.size(), 18u);
    EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos);
    // Searching from the end with position 0 matches only at the start, so this asks whether the
    // stamp begins with the prefix. Either prefix will do, because the hour may turn between the
    // calls: before can end in 10 while stamp and after are already in hour 11.
    EXPECT_TRUE(stamp.rfind(before, 0) == 0 || stamp.rfind(after, 0) == 0) << stamp << " is not UTC " << before;
    EXPECT_EQ(std::string(Saver::TimestampFormat).size(), 18u);
}

TEST_F(SaverTest, SaveNamesAreFileNamesAndOtherFilesAreIgnored)
{
    Saver saver(&Settings);
    // Id 1 and name "2" belong to the save name "12": the id first, then the name.
    GameSave save(FullProfile(1, "2", 5));
    saver.Save("12", save);
    EXPECT_TRUE(std::filesystem::exists(SaveFile("12")));
    testing::WriteText(SavesFolder() / "notes.txt", "not a save");
    testing::WriteText(SavesFolder() / "12.sav.tmp", "half a write");
    // A folder whose name ends like a save must be passed over too, not opened as a file.
    std::filesystem::create_directory(SavesFolder() / "folder.sav");

    Saver fresh(&Settings);
    engine::ScopedCapture log;
    auto records = All(fresh);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->Profile->Id, 1);
    EXPECT_TRUE(log->Contains("Save 12 added to LoadedSaves"));
    // Files that are not saves are skipped quietly; an error logged for one of them would fail
    // here.
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);

    // Each copy taken is the caller's own.
    auto first = fresh.GetOrLoad("12");
    auto second = fresh.GetOrLoad("12");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    // Profile is a shared pointer, so copying the GameSave alone would leave both copies changing
    // one profile.
    EXPECT_NE(first->Profile.get(), second->Profile.get());
}

TEST_F(SaverTest, AGarbageFileIsReportedAndSetAside)
{
    // Plain text without a record header, and no earlier copy beside it to fall back on.
    testing::WriteText(SaveFile("01"), "this is not a save at all");
    engine::ScopedCapture log;
    Saver saver(&Settings);
    EXPECT_TRUE(All(saver).empty());
    EXPECT_TRUE(log->Contains("Can't load file at " + SaveFile("01").string() + ". Cause the file does not start with a record header"));
    EXPECT_EQ(log->Count("Loading error! save = 01"), 1u);
    EXPECT_FALSE(std::filesystem::exists(SaveFile("01")));
    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SavesFolder()))
        asideCount += entry.path().filename().string().rfind("01.corrupted_", 0) == 0 ? 1 : 0;
    // The bad file is renamed and not deleted, so its content stays in the folder under a name
    // starting with "01.corrupted_".
    EXPECT_EQ(asideCount, 1);

    log->Clear();
    Saver again(&Settings);
    EXPECT_TRUE(All(again).empty());
    EXPECT_FALSE(log->Contains("Loading error!")) << "a file set aside is not read again";
}

TEST_F(SaverTest, ADamagedFileGivesWayToItsPreviousGoodCopy)
{
    {
        Saver saver(&Settings);
        auto profile = FullProfile(0, "1", 10);
        GameSave save(profile);
        saver.Save("01", save);
        // The save holds the same profile pointer, so this changes what the next Save writes.
        // After it the file holds 20 and the .bak copy holds 10.
        profile->DustQuantity = 20;
        saver.Save("01", save);
    }
    ASSERT_TRUE(std::filesystem::exists(SaveFile("01", ".sav.bak")));
    std::string bytes = testing::ReadText(SaveFile("01"));
    // Flips one bit near the end, in the content and not in the header. The length and header stay
    // as they were, so only the checksum can tell.
    bytes[bytes.size() - 3] ^= 0x40;
    testing::WriteText(SaveFile("01"), bytes);

    engine::ScopedCapture log;
    Saver saver(&Settings);
    auto records = All(saver);
    ASSERT_EQ(records.size(), 1u);
    // 10 is the value of the first save, which shows that the record came from the .bak copy; the
    // damaged file held 20.
    EXPECT_EQ(records[0]->Profile->DustQuantity, 10);
    EXPECT_TRUE(log->Contains("Cause the record's checksum does not match its content"));
    EXPECT_TRUE(log->Contains("Loading the previous copy"));

    // The next save does not rotate the damaged file over the good copy.
    GameSave next(FullProfile(0, "1", 30));
    saver.Save("01", next);
    Saver reread(&Settings);
    // Had the older copy been read again, this would be 10.
    EXPECT_EQ(All(reread)[0]->Profile->DustQuantity, 30);
}

TEST_F(SaverTest, ANameOfDotsAndSlashesStaysInsideTheSaveFolder)
{
    // Where "../x" would land if it were joined to the save folder unescaped.
    const std::filesystem::path outside = Folder() / "x.sav";
    {
        Saver saver(&Settings);
        GameSave save(FullProfile(0, "../x", 1));
        saver.Save("0../x", save);
        // An absolute path with a line break and a control character, for a name that is more than
        // dots and slashes.
        GameSave other(FullProfile(1, "/etc/passwd\n\x01", 1));
        saver.Save("1/etc/passwd\n\x01", other);
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    std::vector<std::string> names;
    // Walks the whole data folder and not just Saves, so a file written beside it is found as
    // well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder()))
        if (entry.is_regular_file())
            names.push_back(std::filesystem::relative(entry.path(), Folder()).string());
    for (const auto& n : names)
        EXPECT_EQ(n.rfind("Saves/", 0), 0u) << n;
    // A dot becomes %2E and a slash %2F, so "0../x" turns into one plain file name.
    EXPECT_TRUE(std::filesystem::exists(SaveFile("0%2E%2E%2Fx")));

    Saver saver(&Settings);
    auto records = All(saver);
    ASSERT_EQ(records.size(), 2u);
    std::vector<std::string> loaded{records[0]->Profile->Name, records[1]->Profile->Name};
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), "../x"), loaded.end());
    // A name listed from the folder maps back to its own file.
    EXPECT_EQ(SavePathsAndroid::SafeFileName(SavePathsAndroid::SafeFileName("0../x")), SavePathsAndroid::SafeFileName("0../x"));
    EXPECT_EQ(SavePathsAndroid::SafeFileName("12"), "12");
    // A thousand slashes would take 3000 characters at three each, so the limit has to hold for
    // the escaped name and not just for the name given.
    EXPECT_LE(SavePathsAndroid::SafeFileName(std::string(1000, '/')).size(), SavePathsAndroid::MaxFileNameLength);
}

TEST_F(SaverTest, WithoutTheBackgroundOptionTwoSavesInOneFrameBothReachTheDisk)
{
    // SaveOtherThread keeps its default here and no frame is run, so both files must exist as soon
    // as Save returns.
    Saver saver(&Settings);
    GameSave a(FullProfile(0, "1", 1));
    GameSave b(FullProfile(1, "2", 2));
    saver.Save("01", a);
    saver.Save("12", b);
    EXPECT_TRUE(std::filesystem::exists(SaveFile("01")));
    EXPECT_TRUE(std::filesystem::exists(SaveFile("12")));
}

// Dropping the second request lost slots 1 and 2 of every save of all profiles.
TEST_F(SaverTest, WithTheBackgroundOptionASaveDuringAWriteIsQueuedNotDropped)
{
    Settings.SaveOtherThread = true;
    engine::Application app(Headless());
    Saver saver(&Settings);
    std::vector<std::pair<std::string, bool>> finished;
    // Added before the first save, so that no result is missed; the order of the entries is
    // checked below.
    saver.SavingFinished.Add([&](const std::string& name, bool ok) { finished.emplace_back(name, ok); });
    auto profile = FullProfile(0, "1", 1);
    GameSave a(profile);
    GameSave b(FullProfile(1, "2", 2));
    saver.Save("01", a);
    profile->DustQuantity = 999; // a change after the request is not in the record being written
    saver.Save("12", b);
    saver.Save("12", b); // one queued write per file
    EXPECT_FALSE(std::filesystem::exists(SaveFile("01"))) << "the write waits for the next frame";
    // Only "12" counts as queued. The write of "01" has already been taken up, and the repeated
    // request for "12" joined the one waiting.
    EXPECT_EQ(saver.SaveWorker().QueuedWrites(), 1u);

    RunUntilWritten(saver);
    // Three requests give two results, in the order in which the names were first asked for.
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0], std::make_pair(std::string("01"), true));
    EXPECT_EQ(finished[1], std::make_pair(std::string("12"), true));
    Saver reread(&Settings);
    auto first = reread.GetOrLoad("01");
    ASSERT_TRUE(first);
    // 1 and not 999: the record was fixed when Save was called, although save and test share the
    // profile.
    EXPECT_EQ(first->Profile->DustQuantity, 1);
}

TEST_F(SaverTest, AFailedWriteIsReportedAndTheCacheKeepsWhatReachedTheDisk)
{
    Saver saver(&Settings);
    GameSave first(FullProfile(0, "1", 10));
    saver.Save("01", first);
    // A folder now stands at the path where the write wants to create its temporary file.
    std::filesystem::create_directory(engine::TemporaryPathFor(SaveFile("01"))); // the next write cannot start

    std::vector<bool> results;
    saver.SavingFinished.Add([&](const std::string&, bool ok) { results.push_back(ok); });
    engine::ScopedCapture log;
    GameSave second(FullProfile(0, "1", 20));
    saver.Save("01", second);
    // The listener is told once, with false, so a caller can learn of the failure without reading
    // the log.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log->Contains("Can't save file at " + SaveFile("01").string()));
    EXPECT_TRUE(log->Contains("Saving of 01 failed"));
    EXPECT_TRUE(log->Contains("completed. Success = False"));
    auto cached = saver.GetOrLoad("01");
    ASSERT_TRUE(cached);
    // The cache must not run ahead of the disk: with 20 here, the game would show progress that is
    // gone after a restart.
    EXPECT_EQ(cached->Profile->DustQuantity, 10);
}

// Shutdown stops every routine before the services go; a write left to a stopped routine was never made,
// and every later save queued behind it.
TEST_F(SaverTest, AWriteWhoseRoutineWasStoppedIsFinishedNotLeftHanging)
{
    Settings.SaveOtherThread = true;
    engine::Application app(Headless());
    Saver saver(&Settings);
    GameSave a(FullProfile(0, "1", 1));
    saver.Save("01", a);
    // The stop below only means something while a write is under way, so the test makes sure of
    // that first. No frame has run yet.
    ASSERT_TRUE(saver.SaveWorker().IsWriting());
    engine::async::Scheduler::Main().StopAll();
    engine::ScopedCapture log;
    GameSave b(FullProfile(1, "2", 2));
    // The second request is what notices the stopped routine. It completes the write of "01"
    // itself, which is why that file is checked before any further frame.
    saver.Save("12", b);
    EXPECT_TRUE(log->Contains("The saving routine of " + (SavesFolder() / "01").string() + " was stopped"));
    EXPECT_TRUE(std::filesystem::exists(SaveFile("01")));
    // "12" still goes the normal way and needs frames, which shows that later saves are no longer
    // held up.
    RunUntilWritten(saver);
    EXPECT_TRUE(std::filesystem::exists(SaveFile("12")));
}

// A profile removed while its record was still being written came back at the next start.
TEST_F(SaverTest, ADeleteDuringABackgroundWriteIsNotUndoneByIt)
{
    Settings.SaveOtherThread = true;
    engine::Application app(Headless());
    Saver saver(&Settings);
    GameSave save(FullProfile(0, "1", 1));
    saver.Save("01", save);
    testing::RunFrame(); // the thread starts
    saver.Delete("01");
    // Lets the running write come to its end before looking. A check made sooner could pass and
    // the file still appear afterwards.
    saver.WaitForPendingWrites();
    EXPECT_FALSE(std::filesystem::exists(SaveFile("01")));
    // A new Saver also catches a record that would return from another file, such as a previous
    // copy.
    Saver reread(&Settings);
    EXPECT_TRUE(All(reread).empty());
}

TEST_F(SaverTest, AStoredValueOutsideItsRangeIsNamedAndReplaced)
{
    // JSON lets the test change one value as text.
    Settings.File[0].DataFormat = engine::RecordFormat::JSON;
    {
        Saver saver(&Settings);
        GameSave save(FullProfile(0, "1", 1));
        saver.Save("01", save);
    }
    std::string bytes = testing::ReadText(SaveFile("01"));
    std::string payload = bytes.substr(engine::RecordEnvelope::HeaderSize);
    // 2 is how Difficulty::Insane from FullProfile is stored.
    const auto at = payload.find("\"CurrentDifficulty\": 2");
    ASSERT_NE(at, std::string::npos) << payload;
    // 22 is the length of the text searched for: 19 for the quoted name, then the colon, the space
    // and the digit. The new text is equally long.
    payload.replace(at, 22, "\"CurrentDifficulty\": 9");
    // Wrapping the changed payload again gives it a matching header; otherwise the checksum would
    // refuse the file before the field's range is looked at.
    testing::WriteText(SaveFile("01"), engine::RecordEnvelope::Wrap(engine::RecordFormat::JSON, payload));
    engine::ScopedCapture log;
    Saver saver(&Settings);
    auto records = All(saver);
    ASSERT_EQ(records.size(), 1u);
    // Only the bad field falls back to Normal. The record itself still loads, unlike one that
    // cannot be decoded.
    EXPECT_EQ(records[0]->Profile->CurrentDifficulty, Difficulty::Normal);
    EXPECT_TRUE(log->Contains(SaveFile("01").string() + ": field 'Profile.CurrentDifficulty': 9 is not a difficulty"));
}

// Written by the build that read and wrote JSON records with cereal's JSON archive; it must load as it was
// and be written again byte for byte.
TEST_F(SaverTest, AJsonSaveWrittenByAnEarlierBuildLoadsUnchanged)
{
    const std::string stored = testing::ReadText(DURNHOLD_SOURCE_DIR "/tests/game/core/save/fixtures/2Tamsin.json");
    ASSERT_FALSE(stored.empty());
    testing::WriteText(SaveFile("2Tamsin", ".json"), stored);
    // The extension has to match the stored file, or the Saver would pass it over as not being a
    // save.
    Settings.File = {SaveFileSettings{".json", engine::RecordFormat::JSON}};
    engine::ScopedCapture log;
    Saver saver(&Settings);
    auto records = All(saver);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(log->CountSeverity(engine::Severity::Error), 0u);
    const GameSave& save = *records[0];
    EXPECT_EQ(save.Version, 1);
    EXPECT_EQ(save.GameVersion, "0.9.4.17");
    EXPECT_EQ(save.Level, "");
    EXPECT_EQ(save.Timestamp, "202612290308398382");
    // The name needs escaping in JSON: quotes, a backslash, a tab and letters outside ASCII. It
    // also differs from the file name, which holds only "2Tamsin".
    auto expected = std::make_shared<ProfileEntity>("Tamsin \"Ironhand\" \u00C6r\u00F8\\\t", 2);
    // The largest 32-bit integer; the smallest one is among the Stats below.
    expected->DustQuantity = 2147483647;
    expected->KeyQuantity = 5;
    expected->BoughtRelics = {"RelicDrill", "RelicLamp"};
    expected->LastNoteKeys = {"note-1", "note/2"};
    expected->StartDungeonNames = {"Start/Grid1", "Start/Grid2"};
    expected->Tutorials = {"TutorialDig"};
    // LockedGenerationRelics and IsCoreFind are not set here, so the stored record must give their
    // default values.
    expected->MetashopDialogsReaded = {"dialog-1"};
    expected->TurretsFound = {"Gatling", "Laser"};
    expected->IsBossDeath = true;
    expected->IsEndGame = true;
    expected->CurrentDifficulty = Difficulty::Hard;
    // Written as a subtraction because 2147483648 does not fit an int, so its negative cannot be
    // written directly as one.
    expected->Stats = {{"BlocksBroken", 12345}, {"Deaths", -2147483647 - 1}, {"Runs", 0}};
    ExpectSameProfile(*save.Profile, *expected);

    GameSave again = save;
    // stored is the whole file, so the comparison covers the header as well as the text, down to
    // spacing and field order.
    EXPECT_EQ(engine::RecordArchive::Encode(again, engine::RecordFormat::JSON), stored) << "the stored layout is kept";
}

// The reader before nlohmann-json had faults in its number parser; a crafted record costs its slot, nothing more.
TEST_F(SaverTest, ACraftedJsonSaveIsRefusedWithItsFieldNamedAndSetAside)
{
    Settings.File = {SaveFileSettings{".json", engine::RecordFormat::JSON}};
    // Pairs of a text to find in a good record and the text to put in its place: a number too
    // large for the parser, an integer beyond 32 bits, a list where a text belongs, and an entry
    // with a key but no value.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Id": 0)", R"("Id": 1e999)"},
        {R"("Id": 0)", R"("Id": 5000000000)"},
        {R"("Name": "1")", R"("Name": ["1"])"},
        {R"("Stats": [])", R"("Stats": [{"key": "Runs"}])"},
    };
    // Matched to the cases by index, so the two lists must keep the same order. The first cause
    // comes from the JSON parser, the others from the check of the fields.
    const char* causes[] = {"the record cannot be decoded: not valid JSON: [json.exception.out_of_range.406] number overflow parsing '1e999'",
                            "the record cannot be decoded: field 'Profile.Id': expected an integer from -2147483648 to 2147483647, got 5000000000",
                            "the record cannot be decoded: field 'Profile.Name': expected a text, got a list",
                            "the record cannot be decoded: field 'Profile.Stats[0]': expected an object with \"key\" and \"value\", got an object"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].second);
        // Starts from an empty folder, so a file set aside or written by the case before cannot
        // affect this one.
        std::filesystem::remove_all(SavesFolder());
        {
            Saver saver(&Settings);
            // A bare profile leaves Stats empty, which yields the "Stats": [] that the last case
            // replaces.
            GameSave save(std::make_shared<ProfileEntity>("1", 0));
            // Saved just once, so there is no previous copy to load instead and the slot really
            // ends up empty.
            saver.Save("01", save);
        }
        const std::filesystem::path file = SaveFile("01", ".json");
        std::string payload = testing::ReadText(file).substr(engine::RecordEnvelope::HeaderSize);
        const auto at = payload.find(cases[i].first);
        // Stops here if the stored layout changes; otherwise replace would be given a position
        // that is not in the payload.
        ASSERT_NE(at, std::string::npos) << payload;
        payload.replace(at, std::string_view(cases[i].first).size(), cases[i].second);
        // The new header fits the crafted text, so the file gets past the checksum and fails in
        // decoding, where the field is named.
        testing::WriteText(file, engine::RecordEnvelope::Wrap(engine::RecordFormat::JSON, payload));

        engine::ScopedCapture log;
        Saver saver(&Settings);
        EXPECT_TRUE(All(saver).empty());
        EXPECT_EQ(log->Count(fmt::format("Can't load file at {0}. Cause {1}", file.string(), causes[i])), 1u);
        EXPECT_EQ(log->Count("Loading error! save = 01"), 1u);
        EXPECT_FALSE(std::filesystem::exists(file)) << "set aside";
    }
}

TEST_F(SaverTest, BadFileSettingsAreNamedAndTheDefaultsUsed)
{
    struct Case {
        std::vector<SaveFileSettings> files;
        const char* field;
    };
    // No entry at all, an extension without its dot, one with a second dot, one with slashes that
    // would lead out of the folder, and a number that is not a record format.
    const Case cases[] = {{{}, "field 'File'"},
                          {{SaveFileSettings{"sav", engine::RecordFormat::Binary}}, "field 'File[0].FileFormat'"},
                          {{SaveFileSettings{".s.av", engine::RecordFormat::Binary}}, "field 'File[0].FileFormat'"},
                          {{SaveFileSettings{"./../", engine::RecordFormat::Binary}}, "field 'File[0].FileFormat'"},
                          {{SaveFileSettings{".sav", static_cast<engine::RecordFormat>(5)}}, "field 'File[0].DataFormat'"}};
    for (const Case& c : cases) {
        Settings.File = c.files;
        engine::ScopedCapture log;
        // Building the Saver is enough to have the settings checked; nothing is saved or loaded in
        // this test.
        Saver saver(&Settings);
        EXPECT_TRUE(log->Contains(c.field)) << c.field;
        // The defaults replace the entry as a pair: extension .sav and the binary format,
        // whichever of the two was bad.
        EXPECT_EQ(saver.SaveWorker().Extension(), ".sav");
        EXPECT_EQ(saver.SaveWorker().FileFormat(), engine::RecordFormat::Binary);
    }
}

} // namespace
} // namespace durnhold
