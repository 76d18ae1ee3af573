/*
 * Adds the body and both collider shapes to the main component registry, which has to happen
 * before a template or scene naming them is read.
 */
#include "game/core/physics/PhysicsAssetTypes.h"

#include "engine/templates/ComponentRegistry.h"
#include "game/core/physics/BoxCollider2D.h"
#include "game/core/physics/CircleCollider2D.h"
#include "game/core/physics/Rigidbody2D.h"

namespace durnhold {

void RegisterPhysicsComponentTypes()
{
    auto& components = engine::templates::ComponentRegistry::Main();
    components.Register<Rigidbody2D>();
    components.Register<BoxCollider2D>();
    components.Register<CircleCollider2D>();
}

} // namespace durnhold
