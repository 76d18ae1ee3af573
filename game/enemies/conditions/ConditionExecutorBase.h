#pragma once
// The condition rule of the executors: the targets are tested in order and the test stops at the deciding
// one (the first that holds for Any, the first that fails for All), which matters for targets whose test has
// a side effect (a time target starts its interval). No target gives true for All and false for Any; IsNot
// inverts the outcome. An entry that could not be read is skipped. Executors keep their loop state in each
// call, never in the object, so one executor serves many enemies at once.
#include "game/enemies/conditions/ConditionMask.h"
#include "game/enemies/descriptions/IConditionExecutor.h"

namespace durnhold {

template <class T>
class ConditionExecutorBase : public IConditionExecutor<T> {
public:
    ConditionMask ExecuteMask = ConditionMask::All;
    bool IsNot = false;

    template <class V>
    void Describe(V& v)
    {
        v("ExecuteMask", ExecuteMask);
        v("IsNot", IsNot);
    }

protected:
    bool CheckConditions(IUnitEntity& owner, const T& custom, TargetList<T> targets) const
    {
        bool outcome = false;
        if (ExecuteMask == ConditionMask::Any) {
            for (const auto& target : targets)
                if (target && target->CheckCompleted(owner, custom)) {
                    outcome = true;
                    break;
                }
        } else if (ExecuteMask == ConditionMask::All) {
            outcome = true;
            for (const auto& target : targets)
                if (target && !target->CheckCompleted(owner, custom)) {
                    outcome = false;
                    break;
                }
        }
        return IsNot ? !outcome : outcome;
    }
};

} // namespace durnhold
