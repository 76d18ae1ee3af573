#pragma once
// What the bomb, the dock station and the seismic generator share as scene objects: the gadget waits in its
// hatch on the Spider (kinematic, following the spawn point), the vacuum's first pull takes it out as a free
// body, the vacuum handle's latch and release become OnPick and OnDrop, and a trigger tells whether the gadget
// lies inside the Spider's colliders. Leaving them raises OnExitFromSpider.
#include <functional>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h" // complete: held by Ref
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"
#include "game/core/contacts/TriggerRelayLink.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace durnhold {

class CollisionTriggerBase;
class HooverItem;

class CarriedGadgetView : public engine::Component, public ICollisionTriggerEnter, public ICollisionTriggerExit {
public:
    std::string TriggerPath;                      // the relay that meets the Spider's colliders; empty: this object
    engine::LayerMask SpiderMask = 0;             // layers of the Spider's colliders
    std::string DisableObjectsOnFirstRoppingPath; // hidden when the gadget first leaves the hatch; may be empty

    template <class V>
    void DescribeGadget(V& v)
    {
        v("Trigger", TriggerPath);
        v("SpiderMask", SpiderMask);
        v("DisableObjectsOnFirstRopping", DisableObjectsOnFirstRoppingPath);
    }

    // Waits in the hatch at the spawn point: kinematic, inside the Spider, listening to its trigger and handle.
    void InitGadget(engine::SceneObject& spawnPoint);
    // An impulse of power along the normalised direction (none for a direction of length 1e-5 or less).
    void PushToDirection(engine::Vec2 direction, float power);
    // Out of the hatch: a free body, no longer following the spawn point; OnTakeFromSpawner is raised.
    void TakeFromSpawner();
    void SetPickCondition(std::function<bool()> condition);

    bool IntoTheSpawner() const { return m_IntoTheSpawner; }
    bool IntoTheSpider() const { return m_IntoTheSpider; }
    engine::Vec2 Position() const;
    durnhold::HooverItem* HooverItem() const;
    engine::Rigidbody* Ridigbody() const { return m_Body.Get(); }
    engine::SceneObject* SpawnPoint() const { return m_SpawnPoint.Get(); }
    // Destroys the object at the end of the frame; the gadget reads as gone from now on.
    void DestroyObject();
    bool IsGone() const;

    engine::Event<> OnExitFromSpider;
    engine::Event<> OnPick;
    engine::Event<> OnDrop;
    engine::Event<> OnTakeFromSpawner;

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override;

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    // The hatch's view also sits under the spawn point each frame, for a Spider that changes its parts.
    virtual bool ReparentWhileInSpawner() const { return false; }

private:
    void OnPicked();
    void OnDropped();

    engine::Ref<engine::Rigidbody> m_Body;
    engine::Ref<CollisionTriggerBase> m_Trigger; // found when made, listened to from the hatch on
    TriggerRelayLink m_Listening;
    engine::Ref<engine::Component> m_HooverItem; // the HooverItem
    engine::Ref<engine::SceneObject> m_SpawnPoint;
    engine::ScopedConnection m_Picked, m_Dropped;
    bool m_IntoTheSpawner = true;
    bool m_IntoTheSpider = true;
};

} // namespace durnhold
