#pragma once
// The generic step description: frames a step's work with an animation state, may wait for the animation
// before acting, and repeats or conditions the work through an optional executor and its targets. T is the
// value a step hands over with each call (a duration, a point, a layer mask, ...). One description serves
// every enemy whose steps refer to it, at once: every call keeps its own state.
//
// The framing, with W = AwaitingAnimationTime and S the call's trigger (set when not empty or blank):
// with W at most 0.001 s the state S frames the whole call and the action happens at once; with W at least
// 0.001 s it frames each execution and the action comes after the animation wait, which absorbs a stop (the
// execution then ends without acting and leaves S on). At exactly 0.001 both framings happen.
//
// A kind overrides the action (the second Execute) and brings the entry back into scope with
// `using UnitAbilityDescriptionBase<T>::Execute;`. The trigger text must outlive the call (steps pass their
// own field). The tasks are bound to the context's unit, so none resumes once the unit is gone.
#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/Yield.h"
#include "game/core/data/BalanceObject.h"
#include "game/enemies/ai/AbilityWork.h"
#include "game/enemies/ai/AiContext.h"
#include "game/enemies/descriptions/IConditionExecutor.h"
#include "game/enemies/descriptions/ITarget.h"
#include "game/units/IUnitEntity.h"

namespace durnhold {

class UnitDescription;

template <class T>
class UnitAbilityDescriptionBase : public BalanceObject {
public:
    static constexpr float FramingLimit = 0.001f; // s

    float AwaitingAnimationTime = 0.0f; // s of real time one execution waits for its animation
    std::unique_ptr<IConditionExecutor<T>> Executor; // none: the work runs exactly once
    std::vector<std::unique_ptr<ITarget<T>>> Target;  // handed to the executor

    // The entry steps call; completes when the work of the call is over.
    virtual engine::async::Task<void> Execute(AiContext& context, T customObject, std::string_view animationTrigger)
    {
        if (!context.Unit)
            throw std::invalid_argument("a step description needs a context with a unit");
        return Entry(*context.Unit, *this, context, std::move(customObject), animationTrigger);
    }
    // The action of the kind, once per execution; the base ignores its answer.
    virtual bool Execute(IUnitEntity* owner, UnitDescription* description, const T& customObject, AiContext& context,
                         std::string_view animationTrigger) = 0;
    // Once, when the work of a call is over.
    virtual void OnEndExecute() {}

    template <class V>
    void Describe(V& v)
    {
        v("AwaitingAnimationTime", AwaitingAnimationTime);
        v("Executor", Executor);
        v("Target", Target);
    }

private:
    using Self = UnitAbilityDescriptionBase;

    static bool IsSet(std::string_view trigger)
    {
        return std::any_of(trigger.begin(), trigger.end(), [](unsigned char c) { return std::isspace(c) == 0; });
    }

    static engine::async::Task<void> Entry(IUnitEntity& unit, Self& self, AiContext& context, T value, std::string_view trigger)
    {
        const bool framesCall = self.AwaitingAnimationTime <= FramingLimit && IsSet(trigger);
        if (framesCall)
            unit.SetState(trigger, true);
        if (self.Executor) {
            auto work = [&] { return Work(unit, self, context, value, trigger); };
            co_await self.Executor->ExecuteCondition(AbilityWork(work), unit, value, context.Token, TargetList<T>(self.Target));
        } else {
            co_await Execution(unit, self, context, value, trigger);
        }
        if (framesCall)
            unit.SetState(trigger, false);
        self.OnEndExecute();
    }

    // One run of the work as the executor calls it: waits out the stun first.
    static engine::async::Task<void> Work(IUnitEntity& unit, Self& self, AiContext& context, const T& value, std::string_view trigger)
    {
        while (context.IsPause) {
            co_await engine::async::Yield{};
            if (context.Token.IsCancellationRequested() || unit.Name().empty() || unit.IsDead())
                co_return;
        }
        co_await Execution(unit, self, context, value, trigger);
    }

    static engine::async::Task<void> Execution(IUnitEntity& unit, Self& self, AiContext& context, const T& value,
                                               std::string_view trigger)
    {
        const bool framesExecution = self.AwaitingAnimationTime >= FramingLimit && IsSet(trigger);
        if (framesExecution) {
            unit.SetState(trigger, true);
            bool waited = false;
            try {
                co_await engine::async::Delay(self.AwaitingAnimationTime, context.Token.StopToken());
                waited = true;
            } catch (...) {
                // Absorbed, a stop included: no action, and the state stays on.
            }
            if (!waited)
                co_return;
        }
        self.Execute(&unit, context.Description, value, context, trigger);
        if (framesExecution)
            unit.SetState(trigger, false);
    }
};

} // namespace durnhold
