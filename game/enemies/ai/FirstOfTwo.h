#pragma once
// Waits for whichever of two running tasks ends first and gives its index (0 or 1); rethrows that task's
// failure. The other task goes on: the caller stops it (through a token both run under) and, when the other
// task reads what the caller owns, waits for it too. Waiting allocates nothing: the waiter is the
// continuation of both tasks, and the one that did not end forgets it when the wait is over.
#include <utility>

#include "engine/async/Task.h"

namespace durnhold {

class FirstOfTwo {
public:
    FirstOfTwo(engine::async::Task<void> first, engine::async::Task<void> second)
        : m_First(std::move(first)), m_Second(std::move(second))
    {
    }
    FirstOfTwo(FirstOfTwo&& other) noexcept = default;
    FirstOfTwo(const FirstOfTwo&) = delete;

    bool await_ready() { return m_First.await_ready() || m_Second.await_ready(); }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        m_First.await_suspend(waiting);
        m_Second.await_suspend(waiting);
    }
    int await_resume()
    {
        if (m_First.await_ready()) {
            m_First.await_resume();
            return 0;
        }
        m_Second.await_resume();
        return 1;
    }

private:
    engine::async::TaskAwaiter<void> m_First;
    engine::async::TaskAwaiter<void> m_Second;
};

} // namespace durnhold
