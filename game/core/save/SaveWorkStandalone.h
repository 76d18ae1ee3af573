#pragma once
// The save worker of this platform: files in the save folder with the extension and data format of the
// first file setting. Each write goes through WriteFileAtomically, keeping the previous good copy beside
// the file ("<file>.bak"); a file that fails its checks is set aside and the previous copy read instead.
//
// One write at a time. Without SaveOtherThread a write happens inside Save. With it, a routine on the
// routine host waits a frame, hands the write to the thread "Saving" (made with the worker and kept for every
// write, so handing one over allocates nothing), polls it once per frame and reports on the main thread; a save requested meanwhile is queued (one per path, the newest record winning) and
// written after it. The record is encoded when the save is requested, so the thread never reads a profile
// the game goes on changing. A write whose routine could not run or was stopped is finished at once.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/storage/RecordEnvelope.h"
#include "game/core/save/SaveWork.h"

namespace durnhold {

class FileSettings;

class SaveWorkStandalone final : public SaveWork {
public:
    static constexpr const char* PreviousCopySuffix = ".bak";
    static constexpr const char* DefaultExtension = ".sav";

    // Settings may be null: binary files with ".sav", written at once.
    SaveWorkStandalone(ISaveWorkCallback* callback, const FileSettings* settings);
    ~SaveWorkStandalone() override;

    std::string FilePath(const std::string& path) const { return path + m_Extension; }
    static std::string PreviousCopyPath(const std::string& file) { return file + PreviousCopySuffix; }
    engine::RecordFormat FileFormat() const { return m_Format; }
    const std::string& Extension() const { return m_Extension; }
    bool SaveOtherThread() const { return m_OtherThread; }

    bool IsWriting() const { return SaveCoroutine.has_value(); }
    std::size_t QueuedWrites() const { return m_Queue.size(); }
    void WaitForPendingWrites() override;

protected:
    void DoSave(const std::string& path, GameSave& data) override;
    void DoLoad(const std::string& path) override;
    void DoDelete(const std::string& path) override;
    void DoCreateDirectory(const std::string& path) override;
    void DoRename(const std::string& oldPath, const std::string& newPath) override;
    std::vector<std::string> DoGetSavesFromDirectory(const std::string& path) override;

private:
    struct Job {
        std::string path;  // save path
        std::string file;  // with the extension
        std::string bytes; // the whole file: envelope and record
    };
    struct Outcome {
        bool success = false;
        std::shared_ptr<GameSave> copy;
    };
    static Outcome Write(const Job& job);
    engine::async::Routine WriteRoutine();
    void StartThread();   // hands the write in progress to the thread
    void WaitForThread(); // until the thread is done with the write it was handed
    void ThreadMain();
    void Begin(Job job);
    void Launch();
    void CompleteNow();
    void RecoverStoppedRoutine();
    void Report(const Job& job, Outcome outcome);
    void FinishRunning();
    bool IsBusyWith(const std::string& path) const;
    static void RemoveFiles(const std::string& file);
    void ReadInto(const std::string& path);

    const FileSettings* Settings;
    std::string m_Extension = DefaultExtension;
    engine::RecordFormat m_Format = engine::RecordFormat::Binary;
    bool m_OtherThread = false;

    std::optional<Job> SaveCoroutine; // the write in progress
    engine::async::RoutineHandle m_Routine;
    std::deque<Job> m_Queue;
    std::mutex m_ThreadMutex;
    std::condition_variable m_ThreadWake;
    bool m_ThreadHasJob = false; // guarded by m_ThreadMutex: the write in progress is the thread's
    bool m_ThreadStop = false;   // guarded by m_ThreadMutex
    bool m_Handed = false;       // the write in progress was handed to the thread and not waited for yet
    std::atomic<bool> m_ThreadDone{false};
    Outcome m_ThreadOutcome; // written by the thread before it sets m_ThreadDone
    bool m_DeleteAfterWrite = false;
    bool m_Finishing = false; // writes are being finished at once: no routine is started
    std::thread m_Thread;     // last: it starts once everything it reads is made
};

} // namespace durnhold
