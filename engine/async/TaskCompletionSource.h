/*
 * Keeps the outcome in a State shared by the source and a small internal coroutine, Wait, which
 * parks on Awaiter while the source is being constructed. The setters go through Complete, which
 * records one outcome and resumes that coroutine; when it ends, it resumes whoever awaits the
 * task.
 */
#pragma once
// Completes a task from plain code (a callback, an event): the task resumes its waiter inside SetResult.
// A source dropped before it was completed cancels its task, so nothing waits forever on a lost callback.
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"

namespace engine::async {

template <class T = void>
class TaskCompletionSource {
    // Gives a void task something to store, since std::optional cannot hold void.
    struct Unit {};
    using Value = std::conditional_t<std::is_void_v<T>, Unit, T>;

public:
    TaskCompletionSource() : m_State(std::make_shared<State>()) { m_Task = Wait(m_State); }
    TaskCompletionSource(TaskCompletionSource&&) noexcept = default;
    TaskCompletionSource& operator=(TaskCompletionSource&& other) noexcept
    {
        if (this != &other) {
            // Ends the task being replaced, whose waiter would otherwise stay parked.
            SetCanceled();
            m_State = std::move(other.m_State);
            m_Task = std::move(other.m_Task);
        }
        return *this;
    }
    // After a move m_State is null, so Complete returns at once and the moved task is left alone.
    ~TaskCompletionSource() { SetCanceled(); }

    Task<T> GetTask() const { return m_Task; }

    // Each returns false when the task was already completed.
    template <class... V>
    bool SetResult(V&&... value)
    {
        return Complete([&](State& s) { s.value.emplace(std::forward<V>(value)...); });
    }
    bool SetException(std::exception_ptr failure)
    {
        return Complete([&](State& s) { s.failure = std::move(failure); });
    }
    bool SetCanceled()
    {
        return Complete([](State& s) { s.canceled = true; });
    }

private:
    struct State {
        bool done = false;
        bool canceled = false;
        std::optional<Value> value;
        std::exception_ptr failure;
        std::coroutine_handle<> waiter;
    };

    struct Awaiter {
        explicit Awaiter(std::shared_ptr<State> s) : state(std::move(s)) {}
        Awaiter(Awaiter&& other) noexcept : state(std::move(other.state)) {}
        std::shared_ptr<State> state;
        ~Awaiter()
        {
            // A wait that ends early destroys this awaiter; clearing the handle keeps a later
            // Complete from resuming a frame that is gone.
            if (state)
                state->waiter = {};
        }
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> h) noexcept { state->waiter = h; }
        Value await_resume()
        {
            state->waiter = {};
            if (state->failure)
                std::rethrow_exception(state->failure);
            if (state->canceled)
                throw TaskCanceled{};
            // Wait reads the state once, so the value can be moved out; the task's promise then
            // keeps it for Result.
            return std::move(*state->value);
        }
    };

    static Task<T> Wait(std::shared_ptr<State> state)
    {
        if constexpr (std::is_void_v<T>)
            co_await Awaiter(state);
        else
            co_return co_await Awaiter(state);
    }

    template <class F>
    bool Complete(F&& fill)
    {
        if (!m_State || m_State->done)
            return false;
        std::shared_ptr<State> state = m_State; // the resumed waiter may drop this source
        // If building the value throws, done stays false and the source can still be completed.
        fill(*state);
        // Set before resuming, so a second SetResult made from inside the waiter returns false.
        state->done = true;
        if (auto waiter = std::exchange(state->waiter, {}))
            waiter.resume();
        return true;
    }

    std::shared_ptr<State> m_State;
    Task<T> m_Task;
};

} // namespace engine::async
