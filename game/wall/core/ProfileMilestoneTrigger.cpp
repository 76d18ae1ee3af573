#include "game/wall/core/ProfileMilestoneTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

void ProfileMilestoneTrigger::OnStarted()
{
    engine::SceneObject* object = TriggerPath.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), TriggerPath);
    CollisionTriggerBase* relay = object ? object->GetComponent<CollisionTriggerBase>() : nullptr;
    if (!relay) {
        Log::e(std::string(MilestoneName()) + " on \"" + Owner().Name() + "\": field 'Trigger': no contact relay at \"" + TriggerPath + "\"");
        return;
    }
    relay->SetHandlerEnter(this);
    m_Trigger = relay;
}

void ProfileMilestoneTrigger::OnDestroyed()
{
    if (CollisionTriggerBase* relay = m_Trigger.Get())
        relay->RemoveHandlerEnter(this);
    m_Trigger.Reset();
}

void ProfileMilestoneTrigger::OnHandleTriggerEnter(CollisionTriggerBase&, engine::Collider& collider)
{
    if (!LayerMaskExtensions::Contains(Mask(), collider))
        return;
    if (ProfileEntity* profile = m_Profiles ? m_Profiles->ChooseEntity.get() : nullptr)
        Mark(*profile);
}

} // namespace durnhold
