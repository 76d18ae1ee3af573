#pragma once
// Asynchronous work on the main thread: a Task<T> starts at once and runs up to its first wait inside the call
// that makes it. It can co_await real-time delays (Delay), the next frame (Yield), other tasks, WhenAll and
// other awaitables. Its frame comes from TaskFramePool.
//
// A task is bound to an owner, the first of its parameters that is an engine object or a Ref<T> (for a member
// function of an engine object, the object itself), and to its first std::stop_token parameter; BindTo binds
// later. Once the owner is
// destroyed or the token is requested, the task never resumes its body: its pending wait ends with
// TaskCanceled (at the next routine pass at the latest), which unwinds the body and ends the task as canceled,
// quietly. Any other failure ends it as failed; a failure that nobody awaited or read is logged when the last
// Task handle goes, so fire-and-forget is simply dropping the handle (or calling Forget).
//
// Awaitables of other kinds may be co_awaited too. Such an awaiter must let go of the continuation it was
// given when it is destroyed, because a canceled task leaves its wait early and destroys the awaiter.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <type_traits>
#include <utility>

#include "engine/async/TaskCanceled.h"
#include "engine/async/TaskFramePool.h"
#include "engine/core/Object.h"

namespace engine::async {

class Scheduler;
template <class T>
class Task;
template <class T>
class TaskPromise;
template <class T>
class TaskAwaiter;

namespace detail {
class DelayAwaiter;

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class A>
decltype(auto) GetAwaiter(A&& awaitable)
{
    if constexpr (requires { std::forward<A>(awaitable).operator co_await(); })
        return std::forward<A>(awaitable).operator co_await();
    else if constexpr (requires { operator co_await(std::forward<A>(awaitable)); })
        return operator co_await(std::forward<A>(awaitable));
    else
        return std::forward<A>(awaitable);
}
} // namespace detail

// A real-time wait for tasks; the token ends it early as a cancellation.
struct DelayAwaitable {
    double seconds = 0.0;
    std::stop_token token;
};
inline DelayAwaitable Delay(double seconds, std::stop_token token = {}) { return {seconds, std::move(token)}; }

// The part of a task's promise that does not depend on its result type.
class TaskPromiseBase {
public:
    enum class Status : std::uint8_t { Running, Succeeded, Failed, Canceled };

    Status State() const { return m_Status; }

    void BindOwner(const Object& owner);
    void BindStop(std::stop_token token);
    // The owner is gone or a token was requested: the next wait ends as a cancellation.
    bool CancelPending() const
    {
        return (m_HasOwner && !Object::Resolve(m_Owner)) || m_Stop.stop_requested() || m_AwaitStop.stop_requested();
    }

    // Frames come from a pool, so tasks started every frame allocate nothing once it has seen their sizes.
    static void* operator new(std::size_t size) { return TaskFramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { TaskFramePool::Free(frame, size); }

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept
        {
            TaskPromiseBase& promise = h.promise();
            auto next = std::exchange(promise.m_Continuation, {});
            promise.Release(); // the running coroutine's own reference; may free the frame
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept
    {
        try {
            throw;
        } catch (const TaskCanceled&) {
            m_Status = Status::Canceled;
        } catch (...) {
            m_Status = Status::Failed;
            m_Failure = std::current_exception();
        }
    }

    template <class A>
    auto await_transform(A&& awaitable);
    auto await_transform(DelayAwaitable delay);

    // Internal to tasks, their awaiters and the scheduler.
    void AddRef() { ++m_Refs; }
    void Release();
    // Marks the suspension at h and lets the scheduler watch it when a binding or a deadline needs polling.
    void Suspend(std::coroutine_handle<> h);
    // Ends the suspension; true when the wait must end as a cancellation.
    bool Resumed();
    // The awaiter is going without having been resumed (its await_suspend threw, or the frame is destroyed).
    void Abandon();

protected:
    template <class... Args>
    explicit TaskPromiseBase(Args&... args)
    {
        (Sniff(args), ...);
    }

    void MarkSucceeded() { m_Status = Status::Succeeded; }

    std::coroutine_handle<> m_Self;

private:
    friend class Scheduler;
    template <class T>
    friend class Task;
    template <class T>
    friend class TaskAwaiter;
    friend class detail::DelayAwaiter;

    template <class A>
    void Sniff(A& arg)
    {
        using Plain = std::remove_cvref_t<A>;
        if constexpr (std::is_base_of_v<Object, Plain>) {
            if (!m_HasOwner)
                BindOwner(static_cast<const Object&>(arg));
        } else if constexpr (detail::IsRef<Plain>::value) {
            if (!m_HasOwner) {
                m_Owner = arg.Handle();
                m_HasOwner = true;
            }
        } else if constexpr (std::is_same_v<Plain, std::stop_token>) {
            if (!m_Stop.stop_possible())
                m_Stop = arg;
        }
    }
    bool NeedsWatch() const
    {
        return m_HasOwner || m_Stop.stop_possible() || m_AwaitStop.stop_possible()
            || m_ResumeAt != std::numeric_limits<double>::infinity();
    }

    int m_Refs = 1; // the running coroutine holds one until it finishes
    Status m_Status = Status::Running;
    bool m_Observed = false;
    bool m_HasOwner = false;
    bool m_CanceledEarly = false;
    std::exception_ptr m_Failure;
    std::coroutine_handle<> m_Continuation; // the one waiter
    ObjectHandle m_Owner;
    std::stop_token m_Stop;

    // The current suspension, watched by the main scheduler while linked.
    std::coroutine_handle<> m_Suspended;
    std::stop_token m_AwaitStop;
    double m_ResumeAt = std::numeric_limits<double>::infinity(); // s of real time
    bool m_Watched = false;
    std::uint64_t m_WatchPass = 0;
    TaskPromiseBase* m_WatchPrev = nullptr;
    TaskPromiseBase* m_WatchNext = nullptr;
};

template <class T>
class TaskPromise final : public TaskPromiseBase {
public:
    template <class... Args>
    explicit TaskPromise(Args&... args) : TaskPromiseBase(args...)
    {
    }
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value)
    {
        m_Value.emplace(std::forward<U>(value));
        MarkSucceeded();
    }

private:
    friend class Task<T>;
    std::optional<T> m_Value;
};

template <>
class TaskPromise<void> final : public TaskPromiseBase {
public:
    template <class... Args>
    explicit TaskPromise(Args&... args) : TaskPromiseBase(args...)
    {
    }
    Task<void> get_return_object();
    void return_void() { MarkSucceeded(); }
};

template <class T = void>
class Task {
public:
    using promise_type = TaskPromise<T>;

    Task() = default;
    Task(const Task& other) : m_Promise(other.m_Promise)
    {
        if (m_Promise)
            m_Promise->AddRef();
    }
    Task(Task&& other) noexcept : m_Promise(std::exchange(other.m_Promise, nullptr)) {}
    Task& operator=(Task other) noexcept
    {
        std::swap(m_Promise, other.m_Promise);
        return *this;
    }
    ~Task()
    {
        if (m_Promise)
            std::exchange(m_Promise, nullptr)->Release();
    }

    bool IsValid() const { return m_Promise != nullptr; }
    bool IsCompleted() const { return m_Promise && m_Promise->State() != TaskPromiseBase::Status::Running; }
    bool IsSucceeded() const { return m_Promise && m_Promise->State() == TaskPromiseBase::Status::Succeeded; }
    bool IsFaulted() const { return m_Promise && m_Promise->State() == TaskPromiseBase::Status::Failed; }
    bool IsCanceled() const { return m_Promise && m_Promise->State() == TaskPromiseBase::Status::Canceled; }

    // The failure of a failed task (and from now on it counts as seen), or none.
    std::exception_ptr Failure() const
    {
        if (!m_Promise)
            return {};
        m_Promise->m_Observed = true;
        return m_Promise->m_Failure;
    }

    // The result of a completed task; rethrows its failure, TaskCanceled for a canceled one.
    // Asking before it completed is a mistake of the caller and throws std::logic_error.
    T Result() const
    {
        if (!m_Promise)
            throw std::logic_error("the task is empty");
        if (!IsCompleted())
            throw std::logic_error("the task has not completed");
        m_Promise->m_Observed = true;
        if (IsFaulted())
            std::rethrow_exception(m_Promise->m_Failure);
        if (IsCanceled())
            throw TaskCanceled{};
        if constexpr (!std::is_void_v<T>)
            return *m_Promise->m_Value;
    }

    void BindTo(const Object& owner)
    {
        if (m_Promise)
            m_Promise->BindOwner(owner);
    }
    void BindTo(std::stop_token token)
    {
        if (m_Promise)
            m_Promise->BindStop(std::move(token));
    }

    // Lets the task run on alone; a failure is logged.
    void Forget() && { Task dropped(std::move(*this)); }

    auto operator co_await() const& { return TaskAwaiter<T>(*this); }
    auto operator co_await() && { return TaskAwaiter<T>(std::move(*this)); }

private:
    friend class TaskPromise<T>;
    template <class U>
    friend class TaskAwaiter;
    explicit Task(TaskPromise<T>* promise) : m_Promise(promise) { m_Promise->AddRef(); }

    TaskPromise<T>* m_Promise = nullptr;
};

// Waits for a task and gives its result; rethrows its failure or cancellation.
template <class U>
class TaskAwaiter {
public:
    explicit TaskAwaiter(Task<U> task) : m_Task(std::move(task)) {}
    TaskAwaiter(TaskAwaiter&& other) noexcept : m_Task(std::move(other.m_Task)), m_Waiting(std::exchange(other.m_Waiting, {})) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    ~TaskAwaiter()
    {
        // Left early by a cancellation: the awaited task must not resume a frame that is going away.
        if (m_Waiting && m_Task.m_Promise && m_Task.m_Promise->m_Continuation == m_Waiting)
            m_Task.m_Promise->m_Continuation = {};
    }
    bool await_ready() const noexcept { return !m_Task.m_Promise || m_Task.IsCompleted(); }
    void await_suspend(std::coroutine_handle<> h)
    {
        if (m_Task.m_Promise->m_Continuation)
            throw std::logic_error("a task is awaited by one waiter at a time");
        m_Task.m_Promise->m_Continuation = h;
        m_Waiting = h;
    }
    U await_resume()
    {
        m_Waiting = {};
        return m_Task.Result();
    }

private:
    Task<U> m_Task;
    std::coroutine_handle<> m_Waiting;
};

template <class T>
Task<T> TaskPromise<T>::get_return_object()
{
    m_Self = std::coroutine_handle<TaskPromise>::from_promise(*this);
    return Task<T>(this);
}

inline Task<void> TaskPromise<void>::get_return_object()
{
    m_Self = std::coroutine_handle<TaskPromise>::from_promise(*this);
    return Task<void>(this);
}

namespace detail {

// Wraps every wait of a task: a pending cancellation or a dead owner ends the wait with TaskCanceled
// instead of going back into the body.
template <class Inner>
class GuardedAwaiter {
public:
    template <class A>
    GuardedAwaiter(TaskPromiseBase& promise, A&& inner) : m_Promise(&promise), m_Inner(std::forward<A>(inner))
    {
    }
    GuardedAwaiter(const GuardedAwaiter&) = delete;
    ~GuardedAwaiter() { m_Promise->Abandon(); }

    bool await_ready()
    {
        if (m_Promise->CancelPending()) {
            m_Cancel = true;
            return true;
        }
        return m_Inner.await_ready();
    }
    template <class H>
    auto await_suspend(H h)
    {
        m_Promise->Suspend(h);
        // Nothing of this awaiter is touched after the inner one took the continuation: it may resume at once.
        return m_Inner.await_suspend(h);
    }
    decltype(auto) await_resume()
    {
        if (m_Promise->Resumed() || m_Cancel)
            throw TaskCanceled{};
        return m_Inner.await_resume();
    }

private:
    TaskPromiseBase* m_Promise;
    Inner m_Inner;
    bool m_Cancel = false;
};

class DelayAwaiter {
public:
    DelayAwaiter(TaskPromiseBase& promise, DelayAwaitable delay) : m_Promise(&promise), m_Delay(std::move(delay)) {}
    DelayAwaiter(const DelayAwaiter&) = delete;
    ~DelayAwaiter() { m_Promise->Abandon(); }

    bool await_ready()
    {
        if (m_Promise->CancelPending() || m_Delay.token.stop_requested()) {
            m_Cancel = true;
            return true;
        }
        return !(m_Delay.seconds > 0.0);
    }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume();

private:
    TaskPromiseBase* m_Promise;
    DelayAwaitable m_Delay;
    bool m_Cancel = false;
};

} // namespace detail

template <class A>
auto TaskPromiseBase::await_transform(A&& awaitable)
{
    using Got = decltype(detail::GetAwaiter(std::forward<A>(awaitable)));
    using Stored = std::conditional_t<std::is_lvalue_reference_v<Got>, Got, std::remove_cvref_t<Got>>;
    return detail::GuardedAwaiter<Stored>(*this, detail::GetAwaiter(std::forward<A>(awaitable)));
}

inline auto TaskPromiseBase::await_transform(DelayAwaitable delay) { return detail::DelayAwaiter(*this, std::move(delay)); }

} // namespace engine::async
