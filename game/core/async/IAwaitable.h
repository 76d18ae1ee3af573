#pragma once
// The waiting protocol of the game's awaiters: a waiting task asks IsCompleted; if false it hands its
// continuation to OnCompleted and is suspended; the awaiter runs the continuation once, on the main thread,
// when it completes; the resumed task calls GetResult. Each awaiter serves one wait. The await_* members put
// the same protocol in the form C++ coroutines use, so a Task co_awaits an awaiter directly.
#include <coroutine>
#include <functional>

namespace durnhold {

class IAwaitable {
public:
    virtual ~IAwaitable() = default;

    virtual bool IsCompleted() const = 0;
    virtual bool IsDisposed() const = 0;
    virtual void GetResult() = 0;
    // Stores the continuation (replacing an earlier one), or runs it at once when the wait is already over.
    virtual void OnCompleted(std::function<void()> continuation) = 0;
    virtual void Dispose() = 0;

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiting) { OnCompleted([waiting] { waiting.resume(); }); }
    void await_resume() { GetResult(); }
};

} // namespace durnhold
