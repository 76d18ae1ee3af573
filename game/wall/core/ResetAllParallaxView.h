#pragma once
// A zone in which the backgrounds stop following the camera and follow a point of their own: entering it
// points every parallax at Target and slides Target from where they looked toward the zone's column;
// leaving slides it back to the camera and hands the parallaxes back to the camera. One cancellation source
// is shared by every zone, so entering or leaving any zone stops the slide of every other. Parallaxes that
// go away meanwhile are skipped.
#include <stop_token>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"
#include "game/core/contacts/TriggerRelayLink.h"

namespace engine {
class SceneObject;
}

namespace durnhold {

class CollisionTriggerBase;
class ParallaxBehaviour;

class ResetAllParallaxView final : public engine::Component,
                                   public engine::assets::Describable,
                                   public ICollisionTriggerEnter,
                                   public ICollisionTriggerExit {
public:
    DURN_DESCRIBABLE(ResetAllParallaxView)

    std::string TriggerPath; // the zone's relay, by path; empty: this object
    std::string TargetPath;  // the point the backgrounds follow inside the zone
    engine::LayerMask Mask = 0;
    float SpeedMultiplier = 1.0f; // 1/s: a whole slide lasts 1/SpeedMultiplier seconds

    template <class V>
    void Describe(V& v)
    {
        v("Trigger", TriggerPath);
        v("Target", TargetPath);
        v("Mask", Mask);
        v("SpeedMultiplier", SpeedMultiplier);
    }

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collider) override;
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collider) override;

    engine::SceneObject* Target() const { return m_Target.Get(); }
    const std::vector<engine::Ref<ParallaxBehaviour>>& Parallaxes() const { return m_Parallaxes; }
    float StartXPosition() const { return m_StartXPosition; }
    bool IsSliding() const;
    // The shared source: tests end one run's zones with it.
    static void ResetToken() { Token = std::stop_source(std::nostopstate); }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    engine::async::Routine ClampCoroutine(float speedMultiplier, std::stop_token token);
    engine::async::Routine UnclampCoroutine(float speedMultiplier, std::stop_token token);
    std::stop_token Renew();
    float Speed();
    void ResetAll();

    static inline std::stop_source Token{std::nostopstate};

    std::vector<engine::Ref<ParallaxBehaviour>> m_Parallaxes;
    TriggerRelayLink m_Trigger;
    engine::Ref<engine::SceneObject> m_Target;
    engine::Ref<engine::SceneObject> m_CameraTransform;
    float m_StartXPosition = 0.0f;
    bool m_Collected = false;
    bool m_SpeedReported = false;
    engine::async::RoutineHandle m_Routine;
};

} // namespace durnhold
