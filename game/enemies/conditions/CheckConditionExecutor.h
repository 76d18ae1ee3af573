#pragma once
// Runs the work once when the condition holds and the run is not stopped, then always gives one frame away.
// It never fails on a stop.
#include <string_view>

#include "engine/async/Yield.h"
#include "game/enemies/conditions/ConditionExecutorBase.h"
#include "game/enemies/descriptions/AbilityValue.h"

namespace durnhold {

inline constexpr std::string_view CheckConditionExecutorKind = "CheckConditionExecutor";

template <class T>
class CheckConditionExecutor final : public ConditionExecutorBase<T> {
public:
    static constexpr std::string_view StaticTypeName = GenericTypeName<CheckConditionExecutorKind, T>;
    std::string_view TypeName() const override { return StaticTypeName; }
    void ReadFields(engine::assets::FieldReader& reader) override { ConditionExecutorBase<T>::Describe(reader); }

    engine::async::Task<void> ExecuteCondition(AbilityWork execute, IUnitEntity& owner, T custom,
                                               CancellationToken cancellationToken, TargetList<T> target) override
    {
        if (this->CheckConditions(owner, custom, target) && !cancellationToken.IsCancellationRequested())
            co_await execute();
        co_await engine::async::Yield{};
    }
};

} // namespace durnhold
