/*
 * Passes solid contacts on to the inherited handler lists. A collision without a collider is
 * dropped, because handlers receive a reference.
 */
#include "game/core/contacts/Collision.h"

#include "engine/physics/Collision.h"

namespace durnhold {

void Collision::OnCollisionEnter(const engine::Collision& collision)
{
    if (collision.collider)
        InvokeEnter(*collision.collider);
}

void Collision::OnCollisionExit(const engine::Collision& collision)
{
    if (collision.collider)
        InvokeExit(*collision.collider);
}

} // namespace durnhold
