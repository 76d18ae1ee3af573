#pragma once
// A relay fed by another relay: re-reports every enter and exit of its source to its own handlers, naming
// itself as the reporting relay. Lets a handler listen on an object other than the one that owns the collider.
#include "engine/core/Object.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"

namespace durnhold {

class ContactProvider : public CollisionTriggerBase, public ICollisionTriggerEnter, public ICollisionTriggerExit {
public:
    explicit ContactProvider(CollisionTriggerBase* source = nullptr) : m_Source(source) {}

    CollisionTriggerBase* Source() const { return m_Source.Get(); }
    // Moves the registration from the old source to the new one.
    void SetSource(CollisionTriggerBase* source);

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Register();
    void Unregister();

    engine::Ref<CollisionTriggerBase> m_Source;
    bool m_Registered = false;
};

} // namespace durnhold
