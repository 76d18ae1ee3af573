#pragma once
// Counts a statistic when something of the chosen layers enters the trigger of its object; with
// OnceForSession only the first such contact counts until the object's scene is loaded again.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/core/achievements/Stat.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"

namespace durnhold {

class Trigger;

class StatIncreaseTrigger final : public engine::Component, public engine::assets::Describable, public ICollisionTriggerEnter {
public:
    DURN_DESCRIBABLE(StatIncreaseTrigger)

    bool OnceForSession = false;
    const durnhold::Stat* Stat = nullptr;
    engine::LayerMask Layer = 0;
    bool Increased = false;

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;

    template <class V>
    void Describe(V& v)
    {
        v("OnceForSession", OnceForSession);
        v("Stat", Stat);
        v("Layer", Layer);
    }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    // The object's Trigger, found once; a template may add it after this component, so start looks again.
    durnhold::Trigger* OwnTrigger();
    void Register();

    engine::Ref<durnhold::Trigger> m_Trigger;
    bool m_Registered = false;
};

} // namespace durnhold
