#pragma once
// The base of the story rooms' interaction zones: while an object of the counted layers stands in the zone its
// prompt objects are shown, and the interaction input pressed there runs the zone's action. The zone leaves
// the contact relay's lists and the input's event when it is destroyed.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"
#include "game/core/contacts/TriggerRelayLink.h"

// complete: the container resolves the injected services by type
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"

namespace durnhold {

class CollisionTriggerBase;
class InjectedCreatingPrefabsFactory;
class PlayerInputSystemHandler;

class InteractionTriggerView : public engine::Component, public ICollisionTriggerEnter, public ICollisionTriggerExit {
public:
    std::string TriggerPath;               // the contact relay, by path; empty: the object's own
    engine::LayerMask LayerMask = 0;       // layers that count (the hero's)
    std::vector<std::string> ZoneObjectPaths; // the prompt objects, by path

    template <class V>
    void DescribeZone(V& v)
    {
        v("Trigger", TriggerPath);
        v("LayerMask", LayerMask);
        v("ZoneObjects", ZoneObjectPaths);
    }

    void InjectZone(PlayerInputSystemHandler* input, InjectedCreatingPrefabsFactory* factory)
    {
        m_Input = input;
        m_Factory = factory;
    }

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override;

    virtual void OnInteract() = 0;
    virtual void OnEnterZone();
    virtual void OnExitZone();

    bool IsInZone() const { return m_IsInZone; }
    CollisionTriggerBase* Trigger() const { return m_Trigger.Relay(); }
    void SetZoneObjectsActive(bool active);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    PlayerInputSystemHandler* m_Input = nullptr; // the process's dispatcher outlives every scene
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    bool m_IsInZone = false;

private:
    void Register();

    TriggerRelayLink m_Trigger;
    std::vector<engine::Ref<engine::SceneObject>> m_ZoneObjects;
    engine::ScopedConnection m_InteractConnection;
};

} // namespace durnhold
