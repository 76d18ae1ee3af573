#pragma once
// The two areas that write a milestone into the chosen profile when a collider of their layers enters:
// CoreFindingTrigger (IsCoreFind) and EndgameTrigger (IsEndGame). Each registers on its contact relay when it
// starts and leaves it when destroyed.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/TriggerRelayLink.h"

namespace durnhold {

class CollisionTriggerBase;
class ProfileEntity;
class ProfileEntityContainer;

class ProfileMilestoneTrigger : public engine::Component, public ICollisionTriggerEnter {
public:
    std::string TriggerPath; // the area's relay, by path; empty: this object

    void Inject(ProfileEntityContainer* profiles) { m_Profiles = profiles; }
    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collider) override;
    bool IsRegistered() const { return m_Trigger.Relay() != nullptr; }

protected:
    virtual engine::LayerMask Mask() const = 0;
    virtual void Mark(ProfileEntity& profile) = 0;
    virtual const char* MilestoneName() const = 0;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    ProfileEntityContainer* m_Profiles = nullptr;
    TriggerRelayLink m_Trigger;
};

} // namespace durnhold
