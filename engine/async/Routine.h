#pragma once
// A per-frame routine: a coroutine that a Scheduler advances after the per-frame updates. Its first step runs
// inside the call that starts it; each co_await on a wait below parks it until that wait is over; it ends when
// its body ends, when it is stopped, when its owner object is destroyed, or when the scene object that owns it
// (itself or through a component) is deactivated. A routine may co_await another routine: the inner one runs
// as part of it, its waits keep their meaning and its failure comes out of the co_await. The frame is allocated once when the routine is made; waiting allocates nothing.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/async/TaskFramePool.h"

namespace engine::async {

class Scheduler;

enum class RoutineWait : std::uint8_t { None, NextFrame, Seconds, EndOfFrame, FixedStep, RealSeconds };

// Where a routine chain stands: kept in the outermost routine and shared with every routine it awaits.
struct RoutineState {
    std::coroutine_handle<> current;      // the innermost routine, resumed when the wait is over
    Scheduler* scheduler = nullptr;
    RoutineWait wait = RoutineWait::None;
    unsigned long long frame = 0;         // frame count when it parked
    std::uint64_t pass = 0;               // scheduler pass in which it parked
    double resumeAt = 0.0;                // s of scaled time for Seconds, of real time for RealSeconds
};

class Routine {
public:
    struct promise_type {
        RoutineState ownState;
        RoutineState* state = &ownState;  // the outermost routine's state once awaited by another routine
        std::coroutine_handle<> continuation;
        std::exception_ptr failure;

        // Frames come from the tasks' pool, so a routine started for every sound or hit costs no heap once warm.
        static void* operator new(std::size_t size) { return TaskFramePool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { TaskFramePool::Free(frame, size); }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept
        {
            struct Final {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept
                {
                    auto next = h.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return Final{};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(m_Handle); }

    // Runs this routine inside the awaiting one until it ends; rethrows its failure there.
    auto operator co_await() && noexcept
    {
        struct Inner {
            Routine routine;
            bool await_ready() const noexcept { return !routine.m_Handle || routine.m_Handle.done(); }
            std::coroutine_handle<> await_suspend(Handle outer) noexcept
            {
                promise_type& inner = routine.m_Handle.promise();
                inner.state = outer.promise().state;
                inner.continuation = outer;
                return routine.m_Handle;
            }
            void await_resume()
            {
                if (routine.m_Handle && routine.m_Handle.promise().failure)
                    std::rethrow_exception(routine.m_Handle.promise().failure);
            }
        };
        return Inner{std::move(*this)};
    }

    // The scheduler takes the frame over when it starts the routine.
    Handle Release() { return std::exchange(m_Handle, {}); }

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}
    void Reset()
    {
        if (m_Handle)
            std::exchange(m_Handle, {}).destroy();
    }

    Handle m_Handle;
};

namespace detail {
void Park(RoutineState& state, std::coroutine_handle<> current, RoutineWait wait, double resumeAt);

template <RoutineWait Wait>
struct RoutineWaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes in the next frame's routine pass.
struct NextFrame : detail::RoutineWaitBase<RoutineWait::NextFrame> {
    void await_suspend(Routine::Handle h) noexcept { detail::Park(*h.promise().state, h, RoutineWait::NextFrame, 0.0); }
};

// Resumes in the first routine pass, at least one frame later, at which this much scaled time has passed;
// it stands still while the time scale is 0.
struct WaitForSeconds : detail::RoutineWaitBase<RoutineWait::Seconds> {
    explicit WaitForSeconds(double seconds) : seconds(seconds) {}
    double seconds;
    void await_suspend(Routine::Handle h) noexcept;
};

// Resumes in the first routine pass, at least one frame later, at which this much real time has passed; it
// runs on while the game is paused.
struct WaitForSecondsRealtime : detail::RoutineWaitBase<RoutineWait::RealSeconds> {
    explicit WaitForSecondsRealtime(double seconds) : seconds(seconds) {}
    double seconds;
    void await_suspend(Routine::Handle h) noexcept;
};

// Resumes at the end of this frame, after the late updates.
struct WaitForEndOfFrame : detail::RoutineWaitBase<RoutineWait::EndOfFrame> {
    void await_suspend(Routine::Handle h) noexcept { detail::Park(*h.promise().state, h, RoutineWait::EndOfFrame, 0.0); }
};

// Resumes right after the next physics step.
struct WaitForFixedUpdate : detail::RoutineWaitBase<RoutineWait::FixedStep> {
    void await_suspend(Routine::Handle h) noexcept { detail::Park(*h.promise().state, h, RoutineWait::FixedStep, 0.0); }
};

// Names one started routine; it reads as not running once the routine has ended, been stopped or lost its owner.
struct RoutineHandle {
    Scheduler* scheduler = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return scheduler != nullptr; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace engine::async
