#pragma once
// An enemy's behaviour script: the life list, run pass after pass while the enemy lives (once when IsCycle is
// clear), and the death list, run once when the enemy is removed. Every enemy of the kinds that name the asset
// runs the very same step objects, interleaved. A run is a task bound to the context's unit: once the unit is
// gone it never resumes; a stop of the run's token is tested before each pass and each step, so a stop that
// arrives while the loop waits ends the run quietly.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "game/core/data/BalanceObject.h"
#include "game/enemies/ai/IUnitAbility.h"

namespace durnhold {

class AiContext;
class IUnitEntity;
class InjectedCreatingPrefabsFactory;

class AiBehaviour : public BalanceObject {
public:
    DURN_ASSET(AiBehaviour)

    bool IsCycle = true; // the life list runs again after each pass
    std::vector<std::unique_ptr<IUnitAbility>> Abilities;
    std::vector<std::unique_ptr<IUnitAbility>> OnDeathAbilities;

    using Predicate = bool (*)(const AiContext& context);

    // Injects every life step, then every death step, in list order; runs again for each enemy made, because
    // the steps are shared.
    void Inject(InjectedCreatingPrefabsFactory& factory);

    // Passes over the life list while the unit is not dead.
    engine::async::Task<void> LifeCycleExecute(AiContext& context);
    // Remembers the unit's position, waits 50 ms of real time under the token, puts the unit back there and
    // runs the death list once, whatever IsCycle says.
    engine::async::Task<void> DeathExecute(AiContext& context);
    // The step loop over a list; predictions, when given, must hold before each pass and each step. One pass
    // unless cycle is set. A failing step ends the loop with a failure that names the step's kind.
    static engine::async::Task<void> Execute(const std::vector<std::unique_ptr<IUnitAbility>>& abilities, AiContext& context,
                                             Predicate predictions, bool cycle);

    template <class V>
    void Describe(V& v)
    {
        v("IsCycle", IsCycle);
        v("Abilities", Abilities);
        v("OnDeathAbilities", OnDeathAbilities);
    }

private:
    static engine::async::Task<void> Loop(IUnitEntity& unit, const std::vector<std::unique_ptr<IUnitAbility>>& abilities,
                                          AiContext& context, Predicate predictions, bool cycle);
    static engine::async::Task<void> Death(IUnitEntity& unit, AiBehaviour& behaviour, AiContext& context);
};

} // namespace durnhold
