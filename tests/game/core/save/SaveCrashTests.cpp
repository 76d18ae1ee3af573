// Saving is killed at random moments: every slot must still load, whole, as one of the versions saved.
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "game/core/save/FileSettings.h"
#include "game/core/save/GameSave.h"
#include "game/core/save/Saver.h"
#include "tests/game/core/save/PersistenceTestSupport.h"

namespace durnhold {
namespace {

// Profile ids run from 0 to Slots - 1 and index lastSeen and seen. A larger count would also need
// more starting values in lastSeen, since an array entry without one begins at 0 and not at
// version 1.
constexpr int Slots = 3;

// Every field follows from the version, so a record mixing two versions, or cut short, is seen at once.
std::shared_ptr<ProfileEntity> Version(int slot, int n)
{
    auto p = std::make_shared<ProfileEntity>(std::to_string(slot + 1), slot);
    p->DustQuantity = n;
    // For n = 300007 and slot 2 this is 7 + 2 = 9, so a record of one slot does not pass for the
    // same version of another.
    p->KeyQuantity = n % 1000 + slot;
    // The number of relics, 0 to 39, makes the record grow and shrink between versions: 100005
    // gives five, "relic-100005-0" to "relic-100005-4", and 100040 gives none.
    for (int k = 0; k < n % 40; ++k)
        p->BoughtRelics.push_back("relic-" + std::to_string(n) + "-" + std::to_string(k));
    p->Tutorials = {"tutorial-" + std::to_string(n)};
    p->IsBossDeath = n % 2 == 0;
    p->CurrentDifficulty = static_cast<Difficulty>(n % 3);
    p->Stats = {{"version", n}, {"slot", slot}};
    return p;
}

// Takes DustQuantity as the version number, builds that version again and compares the rest with
// it. A damaged DustQuantity therefore shows up as a mismatch in the other fields. Version leaves
// LastNoteKeys unset, so it has to be empty.
bool IsWholeVersion(const ProfileEntity& p, int slot)
{
    const auto expected = Version(slot, p.DustQuantity);
    return p.Name == expected->Name && p.Id == slot && p.KeyQuantity == expected->KeyQuantity && p.BoughtRelics == expected->BoughtRelics
        && p.Tutorials == expected->Tutorials && p.IsBossDeath == expected->IsBossDeath
        && p.CurrentDifficulty == expected->CurrentDifficulty && p.Stats == expected->Stats && p.LastNoteKeys.empty();
}

// The id followed by the profile's name, which Version sets to slot + 1: slot 0 is "01" and slot 2
// is "23".
std::string SaveName(int slot) { return std::to_string(slot) + std::to_string(slot + 1); }

class SaveCrashTest : public testing::DataFolderTest {};

TEST_F(SaveCrashTest, KilledAtRandomMomentsEverySlotLoadsWholeAsOneOfItsVersions)
{
    FileSettings settings;
    settings.File = {SaveFileSettings{".sav", engine::RecordFormat::Binary}};
    {
        // Version 1 of the slots is on disk before the first kill, so even round 0 can demand a
        // record for each of them, and lastSeen can start at 1.
        Saver saver(&settings);
        for (int slot = 0; slot < Slots; ++slot) {
            GameSave save(Version(slot, 1));
            saver.Save(SaveName(slot), save);
        }
    }
    engine::Random random(20240607);
    int lastSeen[Slots] = {1, 1, 1};
    int previousCopiesUsed = 0;
    int slotsAdvanced = 0;
    for (int round = 0; round < 100; ++round) {
        // Half the rounds write JSON over binary records and back: the envelope says how each reads.
        settings.File[0].DataFormat = round % 2 ? engine::RecordFormat::JSON : engine::RecordFormat::Binary;
        // Round 0 counts from 100000 and round 1 from 200000, so a later round's versions are
        // higher as long as a child writes fewer than 100000 of them.
        const int base = (round + 1) * 100000;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block: its loop ends only with a signal, so it cannot go on
        // into the checks below.
        if (child == 0) {
            ::close(ready[0]);
            ::alarm(20); // never outlive a parent that failed to kill us
            Saver saver(&settings);
            const char go = 1;
            (void)!::write(ready[1], &go, 1);
            for (int n = base;; ++n)
                for (int slot = 0; slot < Slots; ++slot) {
                    GameSave save(Version(slot, n));
                    saver.Save(SaveName(slot), save);
                }
        }
        ::close(ready[1]);
        char go = 0;
        // Waits until the child has built its Saver, so the random delay is spent on saving and
        // not on start-up. With the parent's write end closed, a child that dies early gives 0
        // bytes here instead of a hang.
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(random.Range(0, 4000)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped nothing writes to the folder any more, and the load below sees
        // the files as the kill left them.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself in round " << round;

        engine::ScopedCapture log;
        Saver saver(&settings);
        std::vector<std::shared_ptr<GameSave>> records;
        saver.UpdateAllSaveData([&](const auto& all) { records = all; });
        ASSERT_EQ(records.size(), static_cast<std::size_t>(Slots)) << "round " << round;
        bool seen[Slots] = {};
        for (const auto& record : records) {
            const ProfileEntity& p = *record->Profile;
            // The id comes from the file, so its range is checked before it is used as an index.
            ASSERT_GE(p.Id, 0);
            ASSERT_LT(p.Id, Slots);
            seen[p.Id] = true;
            EXPECT_TRUE(IsWholeVersion(p, p.Id)) << "round " << round << " slot " << p.Id << " version " << p.DustQuantity;
            // Equal is allowed: a kill before the slot's first finished write of the round leaves
            // the version of an earlier round.
            EXPECT_GE(p.DustQuantity, lastSeen[p.Id]) << "a slot went back past a version it had reached";
            slotsAdvanced += p.DustQuantity > lastSeen[p.Id] ? 1 : 0;
            lastSeen[p.Id] = p.DustQuantity;
        }
        for (int slot = 0; slot < Slots; ++slot)
            EXPECT_TRUE(seen[slot]) << "round " << round << " slot " << slot;
        EXPECT_EQ(log->CountContaining("Can't load file"), 0u) << "round " << round;
        previousCopiesUsed += static_cast<int>(log->CountContaining("Loading the previous copy"));
        // Stops at the first bad round, as the next child would write over the files that show the
        // failure.
        if (HasFatalFailure() || HasNonfatalFailure())
            return;
    }
    // Not a condition of the test, but it shows the kills landed inside writes.
    RecordProperty("SlotsAdvanced", slotsAdvanced);
    RecordProperty("PreviousCopiesUsed", previousCopiesUsed);
    std::printf("%d of %d slot loads found a newer version; %d found the file between the two renames of a write\n", slotsAdvanced,
                100 * Slots, previousCopiesUsed);
}

} // namespace
} // namespace durnhold
