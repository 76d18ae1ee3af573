#pragma once
// Waits for several tasks at once: completes when every one has finished, then fails with the first failure
// in list order, or ends as canceled if one was canceled and none failed. The tasks keep their own results.
#include <exception>
#include <utility>
#include <vector>

#include "engine/async/Task.h"

namespace engine::async {

template <class T>
Task<void> WhenAll(std::vector<Task<T>> tasks)
{
    std::exception_ptr firstFailure;
    bool canceled = false;
    for (Task<T>& task : tasks) {
        try {
            co_await task;
        } catch (const TaskCanceled&) {
            canceled = true;
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    if (canceled)
        throw TaskCanceled{};
}

namespace detail {
template <class T>
Task<void> Discard(Task<T> task)
{
    co_await task;
}
inline Task<void> Discard(Task<void> task) { return task; }
} // namespace detail

template <class... T>
    requires(sizeof...(T) > 0)
Task<void> WhenAll(Task<T>... tasks)
{
    return WhenAll(std::vector<Task<void>>{detail::Discard(std::move(tasks))...});
}

} // namespace engine::async
