#pragma once
// A letter zone of a story room: inside it the interaction input opens the room's letter (once while it is
// shown) and records its note in the run's profile, once.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/templates/Template.h"
#include "engine/async/Task.h"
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
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

class CollisionTriggerBase;
class ILetterView;
class InjectedCreatingPrefabsFactory;
class PlayerInputSystemHandler;
class WorldEntity;

class LetterTrigger final : public engine::Component,
                            public engine::assets::Describable,
                            public ICollisionTriggerEnter,
                            public ICollisionTriggerExit {
public:
    DURN_DESCRIBABLE(LetterTrigger)

    std::string TriggerPath;                                  // the contact relay; empty: the object's own
    const engine::templates::Template* ViewPrefab = nullptr; // the letter (a view implementing ILetterView)
    engine::LayerMask LayerMask = 0;
    std::string ZoneObjectPath;                               // the prompt, by path
    std::string NoteKey;

    template <class V>
    void Describe(V& v)
    {
        v("Trigger", TriggerPath);
        v("ViewPrefab", ViewPrefab);
        v("LayerMask", LayerMask);
        v("ZoneObject", ZoneObjectPath);
        v("NoteKey", NoteKey);
    }

    void Inject(PlayerInputSystemHandler* input, InjectedCreatingPrefabsFactory* factory, WorldEntity* world)
    {
        m_Input = input;
        m_Factory = factory;
        m_World = world;
    }

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    engine::async::Task<void> OnInteract();

    bool IsInZone() const { return m_IsInZone; }
    engine::SceneObject* View() const { return m_View.Get(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void Register();
    void SetZoneObject(bool active);

    PlayerInputSystemHandler* m_Input = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    WorldEntity* m_World = nullptr;
    TriggerRelayLink m_Trigger;
    engine::Ref<engine::SceneObject> m_View;
    engine::Ref<engine::SceneObject> m_ZoneObject;
    engine::ScopedConnection m_InteractConnection;
    bool m_IsInZone = false;
    bool m_IsOpening = false; // between the press and the letter's showing
};

} // namespace durnhold
