/*
 * Checks its data, draws one kind and returns the description's task, all within the call, so bad
 * data throws from Execute itself.
 */
#include "game/enemies/abilities/CreateRandomEnemyAbility.h"

#include <string>

#include "engine/core/Random.h"
#include "game/enemies/abilities/StepFailure.h"

namespace durnhold {

engine::async::Task<void> CreateRandomEnemyAbility::Execute(AiContext& context)
{
    auto& description = StepFailure::Require(Description, context, StaticTypeName, "Description");
    if (EnemiesCollection.empty())
        StepFailure::Throw(context, StaticTypeName, "EnemiesCollection", "empty, there is no kind to create");
    engine::Random choice = engine::Random::Global().Derive();
    // The bound is exclusive: three entries give an index of 0, 1 or 2.
    const int index = choice.Next(static_cast<int>(EnemiesCollection.size()));
    EnemyDescription* kind = EnemiesCollection[static_cast<std::size_t>(index)];
    // Just the drawn entry is checked, so a null elsewhere in the list does not fail this run.
    if (!kind)
        StepFailure::Throw(context, StaticTypeName, "EnemiesCollection[" + std::to_string(index) + "]", "names no enemy kind");
    return description.Execute(context, kind, AnimationTrigger);
}

} // namespace durnhold
