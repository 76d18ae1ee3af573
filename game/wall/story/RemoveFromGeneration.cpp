/*
 * Interacting adds the location's note key to the profile reached through the injected world;
 * without a description, world or profile nothing is recorded.
 */
#include "game/wall/story/RemoveFromGeneration.h"

#include "game/core/profile/ProfileEntity.h"
#include "game/wall/world/WorldEntity.h"
#include "game/worldgen/settings/StoryLocationDescription.h"

namespace durnhold {

void RemoveFromGeneration::OnInteract()
{
    if (!Description)
        return;
    if (ProfileEntity* profile = m_World ? m_World->Profile() : nullptr)
        profile->AddLastNoteKey(Description->NoteKey);
}

} // namespace durnhold
