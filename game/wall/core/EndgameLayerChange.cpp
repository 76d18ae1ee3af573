/*
 * Picks a layer name by the chosen profile's end-of-game flag, turns it into a layer number
 * through the current physics world and sets it on the collider's object and on that of its
 * attached body. All lookups come before the first SetLayer, so a failed one changes nothing.
 */
#include "game/wall/core/EndgameLayerChange.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

void EndgameLayerChange::OnStarted()
{
    engine::SceneObject* object = Collider.empty() ? &Owner() : engine::ui::PersistentCall::Resolve(Owner(), Collider);
    engine::Collider* collider = object ? object->GetComponent<engine::Collider>() : nullptr;
    if (!collider) {
        Log::e("EndgameLayerChange on \"" + Owner().Name() + "\": field 'Collider': no collider at \"" + Collider + "\"");
        return;
    }
    const ProfileEntity* profile = m_Container ? m_Container->ChooseEntity.get() : nullptr;
    // Without a container or a chosen profile the game counts as not ended, so
    // IsNotEndgameMaskName is used.
    const bool isEndGame = profile && profile->IsEndGame;
    const std::string& name = isEndGame ? IsEndgameMaskName : IsNotEndgameMaskName;
    const engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
    const int layer = world ? world->Layers().NameToLayer(name) : -1;
    if (layer < 0) {
        // SetLayer(-1) would quietly give layer 0.
        Log::e("EndgameLayerChange on \"" + Owner().Name() + "\": field '" + (isEndGame ? "IsEndgameMaskName" : "IsNotEndgameMaskName") +
               "': no layer named \"" + name + "\", the layer is kept");
        return;
    }
    collider->Owner().SetLayer(layer);
    // The body may belong to a different object than the collider, and that object would otherwise
    // keep its old layer.
    if (engine::Rigidbody* body = collider->AttachedRigidbody())
        body->Owner().SetLayer(layer);
}

} // namespace durnhold
