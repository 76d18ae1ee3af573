/*
 * Listens on a contact relay from start to destruction and, when a collider in Mask() enters,
 * passes the chosen profile to the derived class's Mark.
 */
#include "game/wall/core/ProfileMilestoneTrigger.h"

#include "engine/core/SceneObject.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

void ProfileMilestoneTrigger::OnStarted()
{
    m_Trigger.ListenAt(MilestoneName(), Owner(), TriggerPath, this);
}

void ProfileMilestoneTrigger::OnDestroyed()
{
    m_Trigger.Release();
}

void ProfileMilestoneTrigger::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collider)
{
    if (!LayerMaskExtensions::Contains(Mask(), collider))
        return;
    // With no container or no chosen profile the arrival is dropped; a later entry tries again.
    if (ProfileEntity* profile = m_Profiles ? m_Profiles->ChooseEntity.get() : nullptr)
        Mark(*profile);
}

} // namespace durnhold
