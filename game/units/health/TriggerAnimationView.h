#pragma once
// Fires animator triggers when colliders on its layers start or stop touching a contact relay, optionally
// placing a view at the contact point turned to its normal first.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"

namespace engine {
class Animator;
}

namespace durnhold {

class CollisionTriggerBase;

class TriggerAnimationView final : public engine::Component,
                                   public engine::assets::Describable,
                                   public ICollisionTriggerEnter,
                                   public ICollisionTriggerExit {
public:
    DURN_DESCRIBABLE(TriggerAnimationView)
    static constexpr std::size_t MaxPoints = 16;

    std::string TriggerPath;            // the relay's child; empty: this object
    std::string AnimatorPath;           // the animator's child; empty: this object
    engine::LayerMask Layer = 0;        // the colliders that count
    std::string OnEnterAnimationTrigger; // blank: contact starts do nothing
    std::string OnExitAnimationTrigger;  // blank: contact ends do nothing
    bool IsUseNormal = false;           // place and turn View at the contact first
    std::string ViewPath;               // the placed object's child; empty: this object

    template <class V>
    void Describe(V& v)
    {
        v("Trigger", TriggerPath);
        v("Animator", AnimatorPath);
        v("Layer", Layer);
        v("OnEnterAnimationTrigger", OnEnterAnimationTrigger);
        v("OnExitAnimationTrigger", OnExitAnimationTrigger);
        v("IsUseNormal", IsUseNormal);
        v("View", ViewPath);
    }

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override;

    CollisionTriggerBase* Trigger() const;
    engine::Animator* Animator() const;
    engine::SceneObject* View() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void FillPoints(CollisionTriggerBase& trigger);

    engine::Ref<CollisionTriggerBase> m_Trigger;
    std::vector<engine::ContactPoint> Points;
};

} // namespace durnhold
