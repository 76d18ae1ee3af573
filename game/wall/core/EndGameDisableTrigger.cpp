/*
 * Decides once, at start, whether a collider is solid or only a trigger, from the chosen profile's
 * IsEndGame; a later change of the flag is not followed.
 */
#include "game/wall/core/EndGameDisableTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

void EndGameDisableTrigger::OnStarted()
{
    engine::SceneObject* object = Collider.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), Collider);
    engine::Collider* collider = object ? object->GetComponent<engine::Collider>() : nullptr;
    if (!collider) {
        Log::e("EndGameDisableTrigger on \"" + Owner().Name() + "\": field 'Collider': no collider at \"" + Collider + "\"");
        return;
    }
    const ProfileEntity* profile = m_Container ? m_Container->ChooseEntity.get() : nullptr;
    // Solid only for a profile with IsEndGame set; without a container or a chosen profile it
    // stays passable as a trigger.
    collider->SetIsTrigger(!(profile && profile->IsEndGame));
}

} // namespace durnhold
