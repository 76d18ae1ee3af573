/*
 * Encodes save records, writes them one at a time and reads them back, falling back to the
 * previous copy. A save becomes a job with finished bytes that starts at once or waits in the
 * queue; Begin writes it on the spot or launches a routine that hands it to the thread.
 * FinishRunning then collects the outcome, starts the next job and reports. The job in progress is
 * lent to the thread, so WaitForThread must come before it is moved or dropped.
 */
#include "game/core/save/SaveWorkStandalone.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <pthread.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/async/Scheduler.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/RecordArchive.h"
#include "game/core/log/Log.h"
#include "game/core/routines/CoroutineHelper.h"
#include "game/core/save/FileSettings.h"
#include "game/core/save/GameSave.h"
#include "game/core/save/SavePathsAndroid.h"

namespace durnhold {
namespace {
constexpr std::size_t MaxFileBytes = engine::RecordEnvelope::HeaderSize + engine::RecordEnvelope::DefaultMaxPayload;

// Damaged means the content was refused, and DoLoad may move such a file away. Unreadable means
// the reading itself failed, so the content may be intact and the file stays where it is.
enum class FileState { Missing, Good, Damaged, Unreadable };

struct ReadOutcome {
    FileState state = FileState::Missing;
    std::shared_ptr<GameSave> record;
    std::string cause;
};

std::string SourceOf(const FileSettings& settings)
{
    auto* registry = engine::assets::AssetRegistry::Main();
    return registry ? registry->FileFor(settings.AssetPath()) : settings.AssetPath();
}

// The folder listing cuts names at the last dot and knows previous copies by their suffix, so an
// extension has just its leading dot and cannot be that suffix. ".sav" passes; "sav", "." and
// ".a.b" are refused.
bool IsValidExtension(const std::string& ext)
{
    return ext.size() >= 2 && ext.size() <= 16 && ext[0] == '.' && ext.find('.', 1) == std::string::npos
        && ext.find_first_of("/\\%") == std::string::npos
        && std::all_of(ext.begin(), ext.end(), [](char c) { return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x7F; })
        && ext != SaveWorkStandalone::PreviousCopySuffix && ext != ".tmp";
}

// What the record says is checked as far as a wrong value could hurt later readers.
void Validate(GameSave& save, const std::string& file)
{
    if (save.Profile && !IsDifficulty(static_cast<int>(save.Profile->CurrentDifficulty))) {
        Log::e(file + ": field 'Profile.CurrentDifficulty': " + std::to_string(static_cast<int>(save.Profile->CurrentDifficulty))
               + " is not a difficulty, Normal is used");
        // Repaired instead of refused, so one bad field does not cost the whole record. The file
        // keeps the old value until it is written again.
        save.Profile->CurrentDifficulty = Difficulty::Normal;
    }
}

ReadOutcome ReadRecord(const std::string& file)
{
    ReadOutcome outcome;
    std::string bytes;
    std::string error;
    switch (engine::ReadFileCapped(file, MaxFileBytes, bytes, &error)) {
    case engine::ReadResult::Missing:
        return outcome;
    case engine::ReadResult::TooLarge:
        outcome.state = FileState::Damaged;
        outcome.cause = error;
        return outcome;
    case engine::ReadResult::Failed:
        outcome.state = FileState::Unreadable;
        outcome.cause = error;
        return outcome;
    case engine::ReadResult::Ok:
        break;
    }
    auto record = std::make_shared<GameSave>();
    if (!engine::RecordArchive::Decode(bytes, *record, outcome.cause)) {
        outcome.state = FileState::Damaged;
        return outcome;
    }
    Validate(*record, file);
    outcome.state = FileState::Good;
    outcome.record = std::move(record);
    return outcome;
}

void SetAside(const std::string& file, const std::string& target)
{
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    if (ec)
        Log::e("The damaged file " + file + " could not be set aside: " + ec.message());
    else
        Log::w("The damaged file " + file + " is kept as " + target);
}
} // namespace

// Each wrong setting is logged and replaced by its own default, so a bad extension does not
// discard a good data format. Only the first entry of File is used.
SaveWorkStandalone::SaveWorkStandalone(ISaveWorkCallback* callback, const FileSettings* settings) : SaveWork(callback), Settings(settings)
{
    if (settings) {
        m_OtherThread = settings->SaveOtherThread;
        if (settings->File.empty()) {
            Log::e(SourceOf(*settings) + ": field 'File': no file setting, saves are binary \"" + DefaultExtension + "\" files");
        } else {
            const SaveFileSettings& first = settings->File.front();
            if (IsValidExtension(first.FileFormat))
                m_Extension = first.FileFormat;
            else
                Log::e(SourceOf(*settings) + ": field 'File[0].FileFormat': \"" + first.FileFormat
                       + "\" is not an extension (a dot, then letters without another dot), \"" + DefaultExtension + "\" is used");
            if (first.DataFormat == engine::RecordFormat::Binary || first.DataFormat == engine::RecordFormat::JSON)
                m_Format = first.DataFormat;
            else
                Log::e(SourceOf(*settings) + ": field 'File[0].DataFormat': not Binary or JSON, Binary is used");
        }
    }
    if (m_OtherThread)
        m_Thread = std::thread([this] { ThreadMain(); });
}

SaveWorkStandalone::~SaveWorkStandalone()
{
    // The routine refers to this worker: it must not outlive it.
    if (m_Routine)
        CoroutineHelper::CancelCoroutine(m_Routine);
    // The thread may still be reading SaveCoroutine, so its write is awaited before the members
    // go. Writes not yet handed over are not done here: WaitForPendingWrites has to come first, as
    // in Saver's destructor.
    WaitForThread();
    if (m_Thread.joinable()) {
        {
            const std::lock_guard lock(m_ThreadMutex);
            m_ThreadStop = true;
        }
        m_ThreadWake.notify_all();
        m_Thread.join();
    }
}

void SaveWorkStandalone::DoCreateDirectory(const std::string& path)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        Log::i("Directory at " + path + " already existed");
        return;
    }
    std::filesystem::create_directories(path, ec);
    if (ec)
        Log::e("Directory at " + path + " could not be created: " + ec.message());
    else
        Log::i("Directory at " + path + " created");
}

std::vector<std::string> SaveWorkStandalone::DoGetSavesFromDirectory(const std::string& path)
{
    std::vector<std::string> names;
    // With ".sav", the file "a.sav.bak" loses its suffix and is listed as "a", like "a.sav"
    // itself. A set-aside "a.corrupted_..." matches neither test and is skipped.
    const std::string previousExtension = m_Extension + PreviousCopySuffix;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(path, ec); !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        std::string name = it->path().filename().string();
        // A save whose file was lost mid-write still has its previous copy.
        if (name.size() > previousExtension.size() && name.ends_with(previousExtension))
            name.resize(name.size() - std::string_view(PreviousCopySuffix).size());
        else if (!(name.size() > m_Extension.size() && name.ends_with(m_Extension)))
            continue;
        names.push_back(name.substr(0, name.rfind('.')));
    }
    if (ec)
        Log::e("The save folder " + path + " cannot be listed: " + ec.message());
    // "a.sav" and "a.sav.bak" both give "a"; unique drops only neighbours, so the sort has to come
    // first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Tries the file, then the previous copy, and reports once in each case, with no record if both
// fail. The report is made before this returns, and Saver::GetOrLoad relies on that.
void SaveWorkStandalone::DoLoad(const std::string& path)
{
    const std::string file = FilePath(path);
    const std::string previous = PreviousCopyPath(file);
    // A damaged file that a write is about to replace is left to that write.
    const bool busy = IsBusyWith(path);

    ReadOutcome main = ReadRecord(file);
    if (main.state == FileState::Good) {
        OnLoadComplete(path, true, std::move(main.record));
        return;
    }
    if (main.state != FileState::Missing) {
        Log::e(fmt::format("Can't load file at {0}. Cause {1}", file, main.cause));
        if (main.state == FileState::Damaged && !busy)
            SetAside(file, SavePathsAndroid::CorruptedName(path));
    }
    ReadOutcome kept = ReadRecord(previous);
    if (kept.state == FileState::Good) {
        Log::w("Loading the previous copy " + previous + " in place of " + file);
        OnLoadComplete(path, true, std::move(kept.record));
        return;
    }
    if (kept.state != FileState::Missing) {
        Log::e(fmt::format("Can't load file at {0}. Cause {1}", previous, kept.cause));
        // ".previous" keeps this name apart from the one the main file may have been given just
        // before.
        if (kept.state == FileState::Damaged && !busy)
            SetAside(previous, SavePathsAndroid::CorruptedName(path + ".previous"));
    }
    OnLoadComplete(path, false, nullptr);
}

void SaveWorkStandalone::DoSave(const std::string& path, GameSave& data)
{
    RecoverStoppedRoutine();
    Job job{path, FilePath(path), {}};
    try {
        job.bytes = engine::RecordArchive::Encode(data, m_Format);
    } catch (const std::exception& e) {
        Log::e(fmt::format("Can't save file at {0}. Cause {1}", job.file, e.what()));
        OnSaveComplete(path, false, nullptr);
        return;
    }
    if (job.bytes.size() > MaxFileBytes) {
        // It could never be read back: keep the file that is there.
        Log::e(fmt::format("Can't save file at {0}. Cause the record takes {1} bytes, more than the {2} a save may hold", job.file,
                           job.bytes.size(), MaxFileBytes));
        OnSaveComplete(path, false, nullptr);
        return;
    }
    // The job in progress is left alone even for the same path, since the thread may be reading
    // its bytes. The newer record is queued and replaces the file afterwards.
    if (SaveCoroutine) {
        Log::i("Saving at " + path + " waits for the saving in progress");
        for (Job& queued : m_Queue)
            if (queued.path == path) {
                // Replaced where it stands: with A running and B, C queued, a second save of B
                // takes over B's place and still runs before C. The request it replaces gets no
                // report.
                queued = std::move(job);
                return;
            }
        m_Queue.push_back(std::move(job));
        return;
    }
    Begin(std::move(job));
}

void SaveWorkStandalone::Begin(Job job)
{
    SaveCoroutine = std::move(job);
    // Both flags may be left from the last job: an old m_ThreadDone would end the polling early,
    // and an old m_DeleteAfterWrite would remove the new file.
    m_DeleteAfterWrite = false;
    m_ThreadDone.store(false, std::memory_order_relaxed);
    if (!m_OtherThread) {
        // The routine would do the write in its first step: do it here.
        m_ThreadOutcome = Write(*SaveCoroutine);
        FinishRunning();
        return;
    }
    // While writes are being finished at once, the job just stays in SaveCoroutine, where
    // WaitForPendingWrites or RecoverStoppedRoutine picks it up.
    if (!m_Finishing)
        Launch();
}

void SaveWorkStandalone::Launch()
{
    // Its completion runs after a failure too, so the write is always reported and the next one started.
    m_Routine = CoroutineHelper::LaunchCoroutineWithCompletion(WriteRoutine(), [this] { FinishRunning(); }, true);
    if (!m_Routine)
        CompleteNow(); // no routine host (no application): nothing would ever run it
}

engine::async::Routine SaveWorkStandalone::WriteRoutine()
{
    co_await engine::async::NextFrame{};
    // A delete that arrived during the first frame saves the write altogether. It counts as a
    // success without a record, and FinishRunning removes the files.
    if (m_DeleteAfterWrite) {
        m_ThreadOutcome = Outcome{true, nullptr};
        co_return;
    }
    StartThread();
    co_await engine::async::NextFrame{};
    // Pairs with the release in ThreadMain: once true is seen here, the outcome can be read too.
    while (!m_ThreadDone.load(std::memory_order_acquire))
        co_await engine::async::NextFrame{};
}

void SaveWorkStandalone::StartThread()
{
    {
        const std::lock_guard lock(m_ThreadMutex);
        m_ThreadHasJob = true;
    }
    // Stays true after the thread has cleared m_ThreadHasJob, until WaitForThread runs. That is
    // how CompleteNow knows that the job went to the thread and must not be written a second time.
    m_Handed = true;
    m_ThreadWake.notify_all();
}

void SaveWorkStandalone::WaitForThread()
{
    if (!m_Handed)
        return;
    std::unique_lock lock(m_ThreadMutex);
    m_ThreadWake.wait(lock, [this] { return !m_ThreadHasJob; });
    m_Handed = false;
}

void SaveWorkStandalone::ThreadMain()
{
    pthread_setname_np(pthread_self(), "Saving");
    std::unique_lock lock(m_ThreadMutex);
    for (;;) {
        m_ThreadWake.wait(lock, [this] { return m_ThreadHasJob || m_ThreadStop; });
        // A waiting job goes before a stop: the thread leaves only when it has none.
        if (!m_ThreadHasJob)
            return;
        // The mutex is free during the disk work; it guards the hand-over flags, not the job.
        lock.unlock();
        // The main thread leaves the write in progress alone until the thread is done with it.
        Outcome outcome = Write(*SaveCoroutine);
        lock.lock();
        m_ThreadOutcome = std::move(outcome);
        m_ThreadHasJob = false;
        m_ThreadDone.store(true, std::memory_order_release);
        m_ThreadWake.notify_all();
    }
}

void SaveWorkStandalone::FinishRunning()
{
    m_Routine = {};
    // A routine that failed after the hand-over ends here as well, perhaps with the thread still
    // writing, so the job may be moved only after this wait.
    WaitForThread();
    if (!SaveCoroutine)
        return;
    Job job = std::move(*SaveCoroutine);
    // An optional that was moved from still holds a value; only the reset marks the worker as
    // idle.
    SaveCoroutine.reset();
    Outcome outcome = std::move(m_ThreadOutcome);
    // Back to the default, which is a failure: a routine that ends before anything was written
    // does not report the result of an earlier job.
    m_ThreadOutcome = {};
    if (m_DeleteAfterWrite) {
        // The profile was removed while its record was being written: it must not come back.
        m_DeleteAfterWrite = false;
        // Must come before the next job starts: a save of the same profile requested after the
        // delete is in the queue, and its file has to survive.
        RemoveFiles(job.file);
        outcome.copy.reset();
    }
    // The next queued write starts first, so a save asked for while reporting waits its turn behind it.
    if (!m_Queue.empty()) {
        Job next = std::move(m_Queue.front());
        m_Queue.pop_front();
        Begin(std::move(next));
    }
    Report(job, std::move(outcome));
}

void SaveWorkStandalone::Report(const Job& job, Outcome outcome) { OnSaveComplete(job.path, outcome.success, std::move(outcome.copy)); }

// Finishes the job in progress before returning. If the thread has it, the result is awaited; if
// not, the routine is cancelled and the write is done here, or skipped for a deleted profile.
void SaveWorkStandalone::CompleteNow()
{
    if (!SaveCoroutine)
        return;
    if (m_Routine) {
        CoroutineHelper::CancelCoroutine(m_Routine);
        m_Routine = {};
    }
    const bool started = m_Handed;
    if (started)
        WaitForThread();
    else
        m_ThreadOutcome = m_DeleteAfterWrite ? Outcome{true, nullptr} : Write(*SaveCoroutine);
    FinishRunning();
}

void SaveWorkStandalone::WaitForPendingWrites()
{
    // The old value is restored, so a nested call from inside a report does not clear the flag for
    // the outer one.
    const bool wasFinishing = m_Finishing;
    m_Finishing = true;
    // FinishRunning moves the next queued job into SaveCoroutine, so the loop also covers the
    // queue and saves requested from a report.
    while (SaveCoroutine)
        CompleteNow();
    m_Finishing = wasFinishing;
}

void SaveWorkStandalone::RecoverStoppedRoutine()
{
    if (!SaveCoroutine || !m_OtherThread || m_Finishing || engine::async::Scheduler::Main().IsRunning(m_Routine))
        return;
    // Its host was destroyed or every routine stopped (shutdown): without this, every later save would wait
    // behind a write that nothing finishes.
    Log::w("The saving routine of " + SaveCoroutine->path + " was stopped; its write is finished now");
    // With the flag up, the next queued job is begun without a routine; it is launched below, once
    // the flag is down.
    m_Finishing = true;
    CompleteNow();
    m_Finishing = false;
    if (SaveCoroutine)
        Launch();
}

SaveWorkStandalone::Outcome SaveWorkStandalone::Write(const Job& job)
{
    // Only a copy that passes its checks may replace the previous good copy.
    std::string keep;
    std::string existing;
    if (engine::ReadFileCapped(job.file, MaxFileBytes, existing) == engine::ReadResult::Ok) {
        engine::RecordFormat format{};
        std::string_view payload;
        std::string error;
        if (engine::RecordEnvelope::Unwrap(existing, engine::RecordEnvelope::DefaultMaxPayload, format, payload, error))
            keep = PreviousCopyPath(job.file);
    }
    std::string error;
    if (!engine::WriteFileAtomically(job.file, job.bytes, &error, keep)) {
        Log::e(fmt::format("Can't save file at {0}. Cause {1}", job.file, error));
        return {false, nullptr};
    }
    // Decoded from the bytes in memory, this gives the callback a record of its own, separate from
    // the one the game goes on changing. If that fails, the write still counts as done, but
    // without a record.
    auto copy = std::make_shared<GameSave>();
    if (!engine::RecordArchive::Decode(job.bytes, *copy, error)) {
        Log::e(fmt::format("Can't read back file at {0}. Cause {1}", job.file, error));
        return {true, nullptr};
    }
    return {true, std::move(copy)};
}

void SaveWorkStandalone::DoDelete(const std::string& path)
{
    RecoverStoppedRoutine();
    m_Queue.erase(std::remove_if(m_Queue.begin(), m_Queue.end(), [&](const Job& j) { return j.path == path; }), m_Queue.end());
    if (SaveCoroutine && SaveCoroutine->path == path) {
        // The files are removed in FinishRunning; removed now, they could be brought back by the
        // write in progress.
        m_DeleteAfterWrite = true;
        return;
    }
    RemoveFiles(FilePath(path));
}

void SaveWorkStandalone::RemoveFiles(const std::string& file)
{
    // The previous copy has to go too, or the listing would find the profile again. For remove, a
    // file that does not exist is no error.
    for (const std::string& target : {file, PreviousCopyPath(file), engine::TemporaryPathFor(file).string()}) {
        std::error_code ec;
        std::filesystem::remove(target, ec);
        if (ec)
            Log::e("The file " + target + " could not be deleted: " + ec.message());
    }
}

void SaveWorkStandalone::DoRename(const std::string& oldPath, const std::string& newPath)
{
    std::error_code ec;
    std::filesystem::rename(FilePath(oldPath), FilePath(newPath), ec);
    if (ec)
        Log::e("The file " + FilePath(oldPath) + " could not be renamed: " + ec.message());
}

bool SaveWorkStandalone::IsBusyWith(const std::string& path) const
{
    if (SaveCoroutine && SaveCoroutine->path == path)
        return true;
    return std::any_of(m_Queue.begin(), m_Queue.end(), [&](const Job& j) { return j.path == path; });
}

} // namespace durnhold
