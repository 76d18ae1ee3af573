#pragma once
// The boss tentacle: in a phase it repositions beside the Spider, shows a warning marker, strikes at the
// Spider's height and pauses, over and over, until the phase is stopped. A strike that touches a collider on
// the attack layers while armed hits the Spider once. Its timed steps run on its own object.
#include <functional>
#include <stop_token>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/enemies/boss/BossDescription.h"

namespace engine {
class Animator;
namespace templates {
class Template;
}
} // namespace engine

namespace durnhold {

class CollisionTriggerBase;
class IBossSpider;

class BossAttackTentacleView final : public engine::Component,
                                     public engine::assets::Describable,
                                     public ICollisionTriggerEnter {
public:
    DURN_DESCRIBABLE(BossAttackTentacleView)
    using ShotAction = std::function<void(const BossDescription::BossPhase&)>;

    std::string AttackAnimationKey = "Attack"; // the animator bool held while striking

    template <class V>
    void Describe(V& v)
    {
        v("AttackAnimationKey", AttackAnimationKey);
    }

    // The attack layers, what a hit calls (with the phase the strike belongs to), the Spider, and the marker's
    // template (made at the scene's top level and hidden).
    void Init(engine::LayerMask attackLayer, ShotAction onSpiderShot, IBossSpider* spider,
              const engine::templates::Template* attentionZone);
    // Remembers the phase and, when its tentacle is on, starts the strike pattern.
    void StartPhase(const BossDescription::BossPhase& phase);
    // Ends the pattern at its next check, hides the marker and disarms a strike.
    void StopPhase();

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;

    bool IsTriggered() const { return m_IsTriggered; }
    const BossDescription::BossPhase* CurrentPhase() const { return m_HasPhase ? &m_CurrentPhase : nullptr; }
    engine::SceneObject* AttetionZone() const { return m_AttetionZone.Get(); }
    bool IsStriking() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::async::Routine Pattern(std::stop_token token);
    void HideMarker();
    void SetAttackBool(bool value);

    engine::LayerMask m_AttackLayer = 0;
    ShotAction m_OnSpiderShot;
    IBossSpider* m_Spider = nullptr;
    engine::Ref<engine::SceneObject> m_AttetionZone;
    engine::Ref<CollisionTriggerBase> m_Trigger;
    engine::Ref<engine::Animator> m_Animator;
    BossDescription::BossPhase m_CurrentPhase;
    bool m_HasPhase = false;
    std::stop_source m_TokenSource{std::nostopstate};
    bool m_IsTriggered = false;
    engine::async::RoutineHandle m_Pattern;
};

} // namespace durnhold
