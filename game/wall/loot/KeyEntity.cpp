/*
 * Adds to a resource entity the check whether its key may still be generated, by looking for the
 * description's name in the profile's LockedGenerationRelics.
 */
#include "game/wall/loot/KeyEntity.h"

#include <algorithm>

#include "game/core/profile/ProfileEntity.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace durnhold {

KeyEntity::KeyEntity(const DraggingResourceDescription* description, InjectedCreatingPrefabsFactory* factory)
    : ResourceEntity(description, factory)
{
    if (factory)
        factory->Inject(*this);
}

bool KeyEntity::CanGenerate() const
{
    const ProfileEntity* profile = m_World ? m_World->Profile() : nullptr;
    // With no world, profile or description there is nothing to compare, so the key counts as
    // allowed.
    if (!profile || !Description())
        return true;
    const auto& found = profile->LockedGenerationRelics;
    return std::find(found.begin(), found.end(), Description()->Name) == found.end();
}

} // namespace durnhold
