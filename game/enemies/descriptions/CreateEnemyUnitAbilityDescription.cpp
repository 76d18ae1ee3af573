/*
 * Spawns a child enemy at the owner's position through the context's FoeEntity, treating a missing
 * kind as a data error that throws and a missing owner or FoeEntity as a plain false.
 */
#include "game/enemies/descriptions/CreateEnemyUnitAbilityDescription.h"

#include <stdexcept>

#include "game/enemies/EnemyDescription.h"
#include "game/enemies/FoeEntity.h"

namespace durnhold {

bool CreateEnemyUnitAbilityDescription::Execute(IUnitEntity* owner, UnitDescription*, EnemyDescription* const& customObject,
                                                AiContext& context, std::string_view)
{
    if (!customObject)
        throw std::invalid_argument(AssetPath() + ": no enemy kind to create");
    if (!owner || !context.FoeEntity)
        return false;
    // A null parent leaves the child unlinked, so only kinds with the flag set are tied to their
    // creator.
    IUnitEntity* parent = customObject->IsDeatroyAdterParentDeath ? owner : nullptr;
    return context.FoeEntity->CreateEnemy(customObject, owner->Position(), {}, parent) != nullptr;
}

} // namespace durnhold
