#pragma once
// Runs the work BeforeWhileCount times without testing anything, then as long as the condition holds and the
// run is not stopped (tested in that order before each run); every run is followed by a wait of
// MillisecondsBetweenIteration of real time, which goes on while the game is paused and fails the executor
// with a cancellation when the run is stopped. An interval of 0 or less waits one frame instead: a wait that
// completed at once would spin the main thread while a game-time condition cannot change.
#include <string_view>

#include "engine/async/Task.h"
#include "engine/async/TaskCanceled.h"
#include "engine/async/Yield.h"
#include "game/enemies/conditions/ConditionExecutorBase.h"
#include "game/enemies/descriptions/AbilityValue.h"

namespace durnhold {

inline constexpr std::string_view WhileConditionExecutorKind = "WhileConditionExecutor";

template <class T>
class WhileConditionExecutor final : public ConditionExecutorBase<T> {
public:
    static constexpr std::string_view StaticTypeName = GenericTypeName<WhileConditionExecutorKind, T>;
    std::string_view TypeName() const override { return StaticTypeName; }
    void ReadFields(engine::assets::FieldReader& reader) override { Describe(reader); }

    int BeforeWhileCount = 0;               // runs before the condition is first tested
    int MillisecondsBetweenIteration = 100; // ms of real time after every run

    engine::async::Task<void> ExecuteCondition(AbilityWork execute, IUnitEntity& owner, T custom,
                                               CancellationToken cancellationToken, TargetList<T> target) override
    {
        for (int i = 0; i < BeforeWhileCount; ++i) {
            co_await execute();
            co_await Between(owner, cancellationToken);
        }
        while (this->CheckConditions(owner, custom, target) && !cancellationToken.IsCancellationRequested()) {
            co_await execute();
            co_await Between(owner, cancellationToken);
        }
    }

    template <class V>
    void Describe(V& v)
    {
        ConditionExecutorBase<T>::Describe(v);
        v("BeforeWhileCount", BeforeWhileCount);
        v("MillisecondsBetweenIteration", MillisecondsBetweenIteration);
    }

private:
    // Takes the unit so that its task is bound to it too.
    engine::async::Task<void> Between(IUnitEntity& owner, CancellationToken token) const
    {
        if (MillisecondsBetweenIteration > 0) {
            co_await engine::async::Delay(MillisecondsBetweenIteration / 1000.0, token.StopToken());
            co_return;
        }
        if (token.IsCancellationRequested())
            throw engine::async::TaskCanceled{};
        co_await engine::async::Yield{};
        if (token.IsCancellationRequested())
            throw engine::async::TaskCanceled{};
    }
};

} // namespace durnhold
