#pragma once
// Finds the contact relay a zone listens to (its own object, or the one at `path`) and hands it the zone as
// enter and exit handler. Answers the relay, or none when there is none yet.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/contacts/CollisionTriggerBase.h"

namespace durnhold {

template <class Zone>
CollisionTriggerBase* ListenToZoneTrigger(Zone& zone, const std::string& path)
{
    engine::SceneObject* at = path.empty() ? &zone.Owner() : engine::ui::PersistentCall::Resolve(zone.Owner(), path);
    CollisionTriggerBase* trigger = at ? at->GetComponent<CollisionTriggerBase>() : nullptr;
    if (!trigger)
        return nullptr;
    trigger->SetHandlerEnter(&zone);
    trigger->SetHandlerExit(&zone);
    return trigger;
}

} // namespace durnhold
