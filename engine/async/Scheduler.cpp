/*
 * Advances routines and waiting tasks from three frame stages that Attach registers with the
 * application. Start puts a routine in a slot and runs its first step at once; a co_await then
 * parks it through Park, and RunRoutines steps it again when its wait is over, until the slot is
 * freed. Tasks hang on a linked watch list that PollTasks walks. m_Pass rises with each stage and
 * keeps what began waiting in a pass from resuming in that same pass. Resumed code may start or
 * stop routines, so references into the slot table must not be kept across a resume.
 */
#include "engine/async/Scheduler.h"

#include "engine/app/Application.h"
#include "engine/async/FailureText.h"
#include "engine/async/Task.h"
#include "engine/async/Yield.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine::async {

namespace detail {
// state belongs to the outermost routine while current is the innermost one, so a whole chain
// takes one slot and resumes where it stopped. Without a scheduler the pass is 0.
void Park(RoutineState& state, std::coroutine_handle<> current, RoutineWait wait, double resumeAt)
{
    state.current = current;
    state.wait = wait;
    state.frame = Time::FrameCount();
    state.pass = state.scheduler ? state.scheduler->Pass() : 0;
    state.resumeAt = resumeAt;
}
} // namespace detail

void WaitForSeconds::await_suspend(Routine::Handle h) noexcept
{
    const double now = Time::TimeSinceStart();
    // A zero, negative or NaN wait is due at once by the clock, yet RunRoutines still holds it
    // until a later frame. At time 2.0, a wait of 0.5 is due at 2.5.
    detail::Park(*h.promise().state, h, RoutineWait::Seconds, seconds > 0.0 ? now + seconds : now);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) noexcept
{
    const double now = Time::RealTime();
    detail::Park(*h.promise().state, h, RoutineWait::RealSeconds, seconds > 0.0 ? now + seconds : now);
}

Scheduler& Scheduler::Main()
{
    // Allocated and never deleted, so code that runs during program exit can still reach it.
    static Scheduler* main = new Scheduler();
    return *main;
}

Scheduler::Scheduler()
{
    // Room for a run's routines from the start, so the table seldom grows in the middle of play.
    m_Slots.reserve(ReservedSlots);
    m_FreeSlots.reserve(ReservedSlots);
    m_NextScheduler = s_First;
    if (s_First)
        s_First->m_PrevScheduler = this;
    // s_First heads the list of live schedulers, which StopForDeactivated walks.
    s_First = this;
}

Scheduler::~Scheduler()
{
    if (m_PrevScheduler)
        m_PrevScheduler->m_NextScheduler = m_NextScheduler;
    else
        s_First = m_NextScheduler;
    if (m_NextScheduler)
        m_NextScheduler->m_PrevScheduler = m_PrevScheduler;
    Detach();
    for (std::uint32_t i = 1; i < m_Slots.size(); ++i)
        if (m_Slots[i].root)
            Free(i);
    // Waiting tasks are unlinked, not resumed; each Unwatch moves the head on, which ends the
    // loop.
    while (m_WatchHead)
        Unwatch(*m_WatchHead);
}

void Scheduler::Attach(Application& app)
{
    // The stage callbacks capture this, so a former application must drop them before m_Stages is
    // overwritten with new ids.
    Detach();
    m_App = &app;
    m_Stages[0] = app.AddStage(FrameStage::Routines, [this] { Update(); });
    m_Stages[1] = app.AddStage(FrameStage::FixedStep, [this] { FixedStep(); });
    m_Stages[2] = app.AddStage(FrameStage::EndOfFrame, [this] { EndOfFrame(); });
}

void Scheduler::Detach()
{
    // An application that is already gone took its stages with it.
    if (m_App && Application::Current() == m_App)
        for (std::size_t id : m_Stages)
            m_App->RemoveStage(id);
    m_App = nullptr;
}

RoutineHandle Scheduler::Start(const Object& owner, Routine routine)
{
    const SceneObject* object = dynamic_cast<const SceneObject*>(&owner);
    // A component counts as its scene object here, so deactivating that object also stops the
    // routines its components own.
    if (const auto* component = dynamic_cast<const Component*>(&owner))
        object = &component->Owner();
    if (object && !object->ActiveInHierarchy()) {
        // Its deactivation would have stopped it; starting it now would let it run until the next one.
        Logger::Warning("Routine not started: its object \"" + object->Name() + "\" is inactive");
        return {};
    }
    // From here the slot owns the frame; on the inactive return above, routine still owns it and
    // destroys it.
    Routine::Handle root = routine.Release();
    if (!root)
        return {};
    std::uint32_t index;
    if (!m_FreeSlots.empty()) {
        index = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_Slots.size());
        m_Slots.emplace_back();
        // So that freeing a slot never allocates: the free list follows the table's capacity, not its size,
        // and grows only when the table itself does.
        m_FreeSlots.reserve(m_Slots.capacity());
    }
    // m_End is one past the highest slot in use; passes stop there rather than at the table's
    // size.
    if (index + 1 > m_End)
        m_End = index + 1;
    Slot& slot = m_Slots[index];
    slot.root = root;
    slot.owner = owner.Handle();
    slot.sceneObject = object ? object->Handle() : ObjectHandle{};
    RoutineState& state = root.promise().ownState;
    state.current = root;
    state.scheduler = this;
    state.wait = RoutineWait::None;
    // Made before Step: a routine that ends in its first step frees the slot and raises the
    // generation, so the returned handle already reads as not running.
    const RoutineHandle handle{this, index, slot.generation};
    Step(index);
    return handle;
}

void Scheduler::Step(std::uint32_t index)
{
    std::coroutine_handle<> current = m_Slots[index].root.promise().ownState.current;
    m_Slots[index].root.promise().ownState.wait = RoutineWait::None;
    // While this is set, stops are only noted in stopRequested, because destroying a coroutine
    // that is executing is undefined.
    m_Slots[index].running = true;
    current.resume();
    // The step may have started routines and grown the table: look the slot up again.
    Slot& slot = m_Slots[index];
    slot.running = false;
    if (slot.root.done()) {
        // The failure and the owner's text are taken before Free, which destroys the promise and
        // clears the owner.
        const std::exception_ptr failure = slot.root.promise().failure;
        const std::string owner = failure ? OwnerText(slot.owner) : std::string();
        Free(index);
        if (failure)
            Logger::Error("Routine" + (owner.empty() ? std::string() : " of " + owner) + " failed: " + FailureText(failure));
    } else if (slot.stopRequested || !Object::Resolve(slot.owner)) {
        // The routine was stopped or lost its owner during its own step; it is suspended now, so
        // its frame can be destroyed.
        Free(index);
    }
}

void Scheduler::Free(std::uint32_t index)
{
    Slot& slot = m_Slots[index];
    Routine::Handle root = std::exchange(slot.root, {});
    // Handles given out for this slot stop matching in Find, even once the slot is reused.
    ++slot.generation;
    slot.owner = {};
    slot.sceneObject = {};
    slot.running = false;
    slot.stopRequested = false;
    m_FreeSlots.push_back(index);
    // Trims empty slots off the end: with slot 2 live and 3 and 4 already empty, freeing 5 takes
    // m_End from 6 to 3.
    while (m_End > 1 && !m_Slots[m_End - 1].root)
        --m_End;
    // Last: destroying the frame runs the routine's destructors, which may start or stop routines.
    if (root)
        root.destroy();
}

const Scheduler::Slot* Scheduler::Find(RoutineHandle handle) const
{
    if (handle.scheduler != this || handle.slot == 0 || handle.slot >= m_Slots.size())
        return nullptr;
    const Slot& slot = m_Slots[handle.slot];
    return slot.root && slot.generation == handle.generation ? &slot : nullptr;
}

void Scheduler::Stop(RoutineHandle handle)
{
    const Slot* slot = Find(handle);
    if (!slot)
        return;
    if (slot->running)
        m_Slots[handle.slot].stopRequested = true;
    else
        Free(handle.slot);
}

void Scheduler::StopAll(const Object& owner)
{
    // Matches the exact owner given to Start; a component's routines are found by the component,
    // not by its scene object.
    StopWhere(&Slot::owner, owner.Handle());
}

void Scheduler::StopWhere(ObjectHandle Slot::*key, ObjectHandle value)
{
    // m_End is read again on each turn, since Free may lower it.
    for (std::uint32_t i = 1; i < m_End; ++i) {
        Slot& slot = m_Slots[i];
        if (!slot.root || !(slot.*key == value))
            continue;
        if (slot.running)
            slot.stopRequested = true;
        else
            Free(i);
    }
}

void Scheduler::StopForDeactivated(const SceneObject& object)
{
    const ObjectHandle key = object.Handle();
    for (Scheduler* s = s_First; s; s = s->m_NextScheduler)
        s->StopWhere(&Slot::sceneObject, key);
}

bool Scheduler::IsRunning(RoutineHandle handle) const
{
    const Slot* slot = Find(handle);
    // A routine asked to stop, or whose owner is gone, reads as ended although its slot is freed
    // only later.
    return slot && !slot->stopRequested && Object::Resolve(slot->owner);
}

std::size_t Scheduler::RunningCount() const
{
    std::size_t count = 0;
    for (std::uint32_t i = 1; i < m_End; ++i)
        if (m_Slots[i].root && !m_Slots[i].stopRequested && Object::Resolve(m_Slots[i].owner))
            ++count;
    return count;
}

void Scheduler::StopAll()
{
    // From the top down, so the lowest slots are reused first and passes stay short.
    for (std::uint32_t i = m_End; i-- > 1;) {
        if (!m_Slots[i].root)
            continue;
        if (m_Slots[i].running)
            m_Slots[i].stopRequested = true;
        else
            Free(i);
    }
    // A new pass lets PollTasks reach tasks that began waiting in the current one. Those that wait
    // again while being cancelled carry the new number and are skipped, so the walk ends.
    ++m_Pass;
    PollTasks(true);
    if (this == &Main())
        Yield::CancelAll();
}

void Scheduler::Update()
{
    ++m_Pass;
    PollTasks(false);
    if (this == &Main())
        Yield::ResumeDue(); // tasks park on the main scheduler only
    // This stage also serves both timed waits, scaled and real.
    RunRoutines(RoutineWait::NextFrame);
}

void Scheduler::FixedStep()
{
    // Several fixed steps can fall within one frame, so the pass, not the frame number, tells them
    // apart.
    ++m_Pass;
    RunRoutines(RoutineWait::FixedStep);
}

void Scheduler::EndOfFrame()
{
    ++m_Pass;
    RunRoutines(RoutineWait::EndOfFrame);
}

void Scheduler::RunRoutines(RoutineWait stage)
{
    const unsigned long long frame = Time::FrameCount();
    const double now = Time::TimeSinceStart();
    const double realNow = Time::RealTime();
    // Routines started during this pass already ran their first step; they wait for the next one.
    const std::uint32_t count = m_End;
    for (std::uint32_t i = 1; i < count; ++i) {
        const Slot& slot = m_Slots[i];
        // A running routine is met here when its own step sets off another pass; resuming it again
        // would be undefined.
        if (!slot.root || slot.running)
            continue;
        if (!Object::Resolve(slot.owner)) {
            Free(i);
            continue;
        }
        const RoutineState& state = slot.root.promise().ownState;
        // Catches a routine started during this pass into a reused slot below count.
        if (state.pass == m_Pass)
            continue;
        bool due = false;
        switch (stage) {
        case RoutineWait::NextFrame:
            // Parked in frame 100 at time 2.0 for 0.5 s, a routine is due in the first later frame
            // whose time plus TimeSlack reaches 2.5. The slack keeps a tiny rounding shortfall
            // from costing another frame.
            due = (state.wait == RoutineWait::NextFrame && frame > state.frame)
                || (state.wait == RoutineWait::Seconds && frame > state.frame && now + TimeSlack >= state.resumeAt)
                || (state.wait == RoutineWait::RealSeconds && frame > state.frame && realNow + TimeSlack >= state.resumeAt);
            break;
        case RoutineWait::FixedStep:
        case RoutineWait::EndOfFrame:
            due = state.wait == stage;
            break;
        default:
            break;
        }
        if (due)
            Step(i);
    }
}

void Scheduler::Watch(TaskPromiseBase& promise)
{
    // Tasks join at the tail, so they are polled in the order they began waiting; a second call
    // for a listed promise changes nothing.
    if (promise.m_Watched)
        return;
    promise.m_Watched = true;
    promise.m_WatchPass = m_Pass;
    promise.m_WatchNext = nullptr;
    promise.m_WatchPrev = m_WatchTail;
    if (m_WatchTail)
        m_WatchTail->m_WatchNext = &promise;
    else
        m_WatchHead = &promise;
    m_WatchTail = &promise;
    ++m_WatchedCount;
}

void Scheduler::Unwatch(TaskPromiseBase& promise)
{
    if (!promise.m_Watched)
        return;
    // Moves on any poll that would visit this promise next: if a poll resumes A with its cursor on
    // B, and A causes B to be unwatched, the cursor goes to C.
    for (int i = 0; i < m_PollDepth; ++i)
        if (m_Cursors[i] == &promise)
            m_Cursors[i] = promise.m_WatchNext;
    if (promise.m_WatchPrev)
        promise.m_WatchPrev->m_WatchNext = promise.m_WatchNext;
    else
        m_WatchHead = promise.m_WatchNext;
    if (promise.m_WatchNext)
        promise.m_WatchNext->m_WatchPrev = promise.m_WatchPrev;
    else
        m_WatchTail = promise.m_WatchPrev;
    promise.m_WatchPrev = promise.m_WatchNext = nullptr;
    promise.m_Watched = false;
    --m_WatchedCount;
}

void Scheduler::PollTasks(bool cancelAll)
{
    // Resumed code can set off another poll, and each nested one uses its own entry of m_Cursors,
    // so the depth is bounded.
    if (m_PollDepth >= MaxPollDepth) {
        Logger::Error("Task scheduler: polls nested too deep, this one is skipped");
        return;
    }
    const int depth = m_PollDepth++;
    const double now = Time::RealTime();
    for (TaskPromiseBase* p = m_WatchHead; p; p = m_Cursors[depth]) {
        // Saved before the resume, after which p may no longer exist.
        m_Cursors[depth] = p->m_WatchNext;
        if (p->m_WatchPass == m_Pass)
            continue; // began waiting during this pass
        const bool cancel = cancelAll || p->CancelPending();
        if (!cancel && now + TimeSlack < p->m_ResumeAt)
            continue;
        // Cancellation wins over the clock: a task with both a pending cancel and an elapsed wait
        // is marked cancelled.
        p->m_CanceledEarly = cancel;
        const std::coroutine_handle<> h = p->m_Suspended;
        // Taken off the list before it resumes, because Watch ignores a promise still listed and
        // the task's next wait would be lost.
        Unwatch(*p);
        h.resume();
    }
    --m_PollDepth;
}

} // namespace engine::async
