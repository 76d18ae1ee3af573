#pragma once
// Waits on a scene load or unload of the engine: complete once the operation's progress reaches 0.9 (where a
// load whose activation is held stops) or it is done. A watcher routine on the process's routine host reads
// the progress once per frame; a missing or finished operation passes at once.
#include <functional>
#include <memory>

#include "engine/async/Routine.h"
#include "game/core/async/IAwaitable.h"

namespace engine {
class AsyncOperation;
}

namespace durnhold {

class AsyncOperationAwaiter final : public IAwaitable {
public:
    static constexpr float CompletedProgress = 0.9f;

    explicit AsyncOperationAwaiter(std::shared_ptr<engine::AsyncOperation> operation);
    AsyncOperationAwaiter(AsyncOperationAwaiter&&) noexcept = default;
    AsyncOperationAwaiter& operator=(AsyncOperationAwaiter&&) noexcept = default;
    // A wait left early (its task canceled) must never be resumed: the continuation is let go.
    ~AsyncOperationAwaiter() override;

    bool IsCompleted() const override;
    bool IsDisposed() const override;
    void GetResult() override { Dispose(); }
    void OnCompleted(std::function<void()> continuation) override;
    void Dispose() override;

private:
    struct State {
        std::shared_ptr<engine::AsyncOperation> Operation;
        std::function<void()> OnCompleteCallback; // may be empty
        bool IsCompleted = false;
        bool IsDisposed = false;
    };
    static bool Reached(const State& state);
    static void Complete(State& state);
    static engine::async::Routine Watch(std::shared_ptr<State> state);

    std::shared_ptr<State> m_State;
};

} // namespace durnhold
