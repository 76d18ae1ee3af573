/*
 * Hands both trigger hooks straight to the inherited handler lists, without filtering.
 */
#include "game/core/contacts/Trigger.h"

namespace durnhold {

void Trigger::OnTriggerEnter(engine::Collider& other) { InvokeEnter(other); }
void Trigger::OnTriggerExit(engine::Collider& other) { InvokeExit(other); }

} // namespace durnhold
