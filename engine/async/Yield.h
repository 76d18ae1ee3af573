#pragma once
// A frame yield for tasks: `co_await Yield{}` gives the rest of this frame away and resumes the task in the
// next frame's routine pass, right after the scheduler's task polls. Delay(0) completes at once, so a loop
// that waits for the next frame with it would spin; this always waits a frame. A task bound to an owner or a
// token still ends at it as a cancellation once they are gone. For tasks only: a routine waits with NextFrame.
// Waiting allocates nothing (the yield is linked in place). Main thread only.
#include <coroutine>
#include <cstddef>

namespace engine::async {

class Yield {
public:
    Yield() = default;
    // Only an unawaited yield moves (the task machinery does so before the wait starts).
    Yield(Yield&& other) noexcept;
    Yield(const Yield&) = delete;
    Yield& operator=(const Yield&) = delete;
    Yield& operator=(Yield&&) = delete;
    // A task that leaves its wait early (cancelled) takes its yield out of the queue.
    ~Yield();

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    // Throws TaskCanceled when the scheduler stopped everything during the wait.
    void await_resume();

    // Scheduler hooks: resume every yield made in an earlier frame, in the order they were made; end every
    // pending one as a cancellation.
    static void ResumeDue();
    static void CancelAll();
    static std::size_t PendingCount();

private:
    void Link();
    void Unlink();

    std::coroutine_handle<> m_Waiting;
    unsigned long long m_Frame = 0; // the frame count when it began waiting
    unsigned long long m_Sequence = 0; // grows with every wait begun
    Yield* m_Prev = nullptr;
    Yield* m_Next = nullptr;
    bool m_Linked = false;
    bool m_Canceled = false;
};

} // namespace engine::async
