#pragma once
// Drives routines and tasks from the frame loop: Update in the routine stage (task deadlines and
// cancellations first, then routines waiting a frame or seconds), FixedStep after every physics step,
// EndOfFrame after the late updates. Attach registers these stages with an Application; tests call them by
// hand after engine::Time::BeginFrame. Tasks always park on Main(); routines run on the scheduler that
// started them. A routine owned by a scene object, or by a component on one, stops when that object becomes
// inactive and does not come back when it is active again; one owned by a plain object runs on until it ends,
// is stopped or loses its owner. Main thread only. A pass allocates nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Object.h"

namespace engine {
class Application;
class SceneObject;
}

namespace engine::async {

class TaskPromiseBase;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The game's scheduler, the one tasks use. Never destroyed: routines left at exit are not unwound.
    static Scheduler& Main();

    void Attach(Application& app);
    void Detach();

    // Starts a routine owned by owner: its first step runs now. It stops when the owner is destroyed, and when
    // the owner's scene object is deactivated. On an inactive scene object it does not start (a warning says
    // so). A routine that ended in its first step gives a handle that reads as not running.
    RoutineHandle Start(const Object& owner, Routine routine);
    // Stops a routine (at its next wait if it is the one running now); unknown or ended handles are ignored.
    void Stop(RoutineHandle handle);
    void StopAll(const Object& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // Stops every routine and ends every watched task's wait as a cancellation (shutdown, tests).
    void StopAll();

    // Stops, on every scheduler, the routines that object's activation governs. The object calls it when it
    // becomes inactive in the hierarchy.
    static void StopForDeactivated(const SceneObject& object);

    void Update();
    void FixedStep();
    void EndOfFrame();

    std::uint64_t Pass() const { return m_Pass; }

    // Tasks' suspensions that need polling (bindings, deadlines). Internal to tasks.
    void Watch(TaskPromiseBase& promise);
    void Unwatch(TaskPromiseBase& promise);
    std::size_t WatchedCount() const { return m_WatchedCount; }

    // Waits are quantised to frames; this much slack keeps float frame times from costing an extra frame.
    static constexpr double TimeSlack = 1e-5; // s

private:
    struct Slot {
        Routine::Handle root;
        ObjectHandle owner;
        ObjectHandle sceneObject; // the owner itself or the owner's object; none for a plain owner
        std::uint32_t generation = 1;
        bool running = false;
        bool stopRequested = false;
    };

    void RunRoutines(RoutineWait stage);
    void Step(std::uint32_t index);
    void Free(std::uint32_t index);
    const Slot* Find(RoutineHandle handle) const;
    void PollTasks(bool cancelAll);
    void StopWhere(ObjectHandle Slot::*key, ObjectHandle value);

    static constexpr std::size_t ReservedSlots = 256;
    std::vector<Slot> m_Slots{Slot{}}; // slot 0 is never used, so a zero handle never matches
    std::vector<std::uint32_t> m_FreeSlots;
    std::uint32_t m_End = 1; // one past the highest slot in use: passes stop there
    std::uint64_t m_Pass = 0;

    TaskPromiseBase* m_WatchHead = nullptr;
    TaskPromiseBase* m_WatchTail = nullptr;
    // The next suspension each running poll visits, moved on when that one is unlinked; polls nest when a
    // resumed task stops everything.
    static constexpr int MaxPollDepth = 4;
    TaskPromiseBase* m_Cursors[MaxPollDepth] = {};
    int m_PollDepth = 0;
    std::size_t m_WatchedCount = 0;

    Application* m_App = nullptr;
    std::size_t m_Stages[3] = {};

    // Every live scheduler, so that a deactivated object reaches the routines of all of them.
    static inline Scheduler* s_First = nullptr;
    Scheduler* m_NextScheduler = nullptr;
    Scheduler* m_PrevScheduler = nullptr;
};

} // namespace engine::async
