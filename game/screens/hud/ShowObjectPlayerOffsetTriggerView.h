#pragma once
// A hint shown beside the hero inside a contact zone: the hero entering the trigger places the object at the
// hero's position plus Offset and shows it; leaving hides it. It unregisters from its trigger when destroyed.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"
#include "game/screens/ScreenRefs.h"

namespace durnhold {

class CollisionTriggerBase;
class PlayerEntity;

class ShowObjectPlayerOffsetTriggerView final : public engine::Component,
                                                public engine::assets::Describable,
                                                public ICollisionTriggerEnter,
                                                public ICollisionTriggerExit {
public:
    DURN_DESCRIBABLE(ShowObjectPlayerOffsetTriggerView)

    PathRef<CollisionTriggerBase> Trigger; // empty: the trigger on its own object
    ObjectPath ShowingObject;
    engine::Vec2 Offset;
    engine::LayerMask PlayerLayer = 0;

    void Inject(PlayerEntity* entity) { Entity = entity; }

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override;

    template <class V>
    void Describe(V& v)
    {
        v("Trigger", Trigger.Path);
        v("ShowingObject", ShowingObject.Path);
        v("Offset", Offset);
        v("PlayerLayer", PlayerLayer);
    }

protected:
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void SetShown(bool shown);

    PlayerEntity* Entity = nullptr;
    engine::Ref<CollisionTriggerBase> m_Registered;
};

} // namespace durnhold
