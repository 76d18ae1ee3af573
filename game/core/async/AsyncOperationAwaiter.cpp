#include "game/core/async/AsyncOperationAwaiter.h"

#include <utility>

#include "engine/scene/AsyncOperation.h"
#include "game/core/routines/CoroutineHelper.h"

namespace durnhold {

AsyncOperationAwaiter::AsyncOperationAwaiter(std::shared_ptr<engine::AsyncOperation> operation)
    : m_State(std::make_shared<State>())
{
    m_State->Operation = std::move(operation);
    // Settled here rather than in the watcher's first step: a finished load passes even with no routine host.
    if (Reached(*m_State)) {
        m_State->IsCompleted = true;
        return;
    }
    CoroutineHelper::LaunchCoroutine(Watch(m_State));
}

AsyncOperationAwaiter::~AsyncOperationAwaiter() { Dispose(); }

bool AsyncOperationAwaiter::Reached(const State& state)
{
    return state.IsCompleted || !state.Operation || state.Operation->IsDone()
        || state.Operation->Progress() >= CompletedProgress;
}

void AsyncOperationAwaiter::Complete(State& state)
{
    state.IsCompleted = true;
    // Taken out first: the continuation may dispose of this awaiter while it runs.
    std::function<void()> continuation = std::exchange(state.OnCompleteCallback, nullptr);
    if (continuation)
        continuation();
}

engine::async::Routine AsyncOperationAwaiter::Watch(std::shared_ptr<State> state)
{
    // Once nobody can wait any more, there is nothing to watch for.
    while (!Reached(*state) && !state->IsDisposed)
        co_await engine::async::NextFrame{};
    if (!state->IsCompleted && !state->IsDisposed)
        Complete(*state);
}

bool AsyncOperationAwaiter::IsCompleted() const { return m_State && m_State->IsCompleted; }

bool AsyncOperationAwaiter::IsDisposed() const { return !m_State || m_State->IsDisposed; }

void AsyncOperationAwaiter::OnCompleted(std::function<void()> continuation)
{
    if (!m_State || !continuation)
        return;
    // A continuation handed over after completion would otherwise never run.
    if (m_State->IsCompleted) {
        continuation();
        return;
    }
    m_State->OnCompleteCallback = std::move(continuation);
}

void AsyncOperationAwaiter::Dispose()
{
    if (!m_State)
        return;
    m_State->OnCompleteCallback = nullptr;
    m_State->IsDisposed = true;
}

} // namespace durnhold
