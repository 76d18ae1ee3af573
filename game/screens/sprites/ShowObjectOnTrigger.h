#pragma once
// Shows an object while the player is inside a contact trigger (hides it, with IsInverse); colliders of
// other layers change nothing. It unregisters from its trigger when destroyed.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"
#include "game/screens/ScreenRefs.h"

namespace durnhold {

class CollisionTriggerBase;

class ShowObjectOnTrigger final : public engine::Component,
                                  public engine::assets::Describable,
                                  public ICollisionTriggerEnter,
                                  public ICollisionTriggerExit {
public:
    DURN_DESCRIBABLE(ShowObjectOnTrigger)

    engine::LayerMask PlayerMask = 0;
    bool IsInverse = false;
    ObjectPath StateObject;
    PathRef<CollisionTriggerBase> Trigger; // empty: the trigger on its own object

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override;

    template <class V>
    void Describe(V& v)
    {
        v("PlayerMask", PlayerMask);
        v("IsInverse", IsInverse);
        v("StateObject", StateObject.Path);
        v("Trigger", Trigger.Path);
    }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    engine::Ref<CollisionTriggerBase> m_Registered;
};

} // namespace durnhold
