#pragma once
// A hit effect where damage lands: placed as a child of whatever carries a health receiver (or a health
// view), it spawns its effect at each damaging change dealt by an attack, turned along the attack when asked.
// When the receiver switches to another health (the Spider's shield dies, its hull answers), it follows,
// never listening twice to one health.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "engine/templates/Template.h" // complete: the field list resolves references by type

namespace durnhold {

class HealthChangeContext;
class HealthEntity;
class IHealthReceiver;

class HealthChangedAnimationView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(HealthChangedAnimationView)
    static constexpr std::size_t MaxHealths = 4;

    std::string TriggerKey = "Hit";                  // fired on each spawned effect
    bool IsSpriteLeft = false;                      // the effect's artwork faces left
    bool IsUseNormal = false;                       // turn the effect along the attack
    engine::templates::Template* Target = nullptr;  // the effect, expected to remove itself

    template <class V>
    void Describe(V& v)
    {
        v("TriggerKey", TriggerKey);
        v("IsSpriteLeft", IsSpriteLeft);
        v("IsUseNormal", IsUseNormal);
        v("Target", Target);
    }

    IHealthReceiver* Receiver() const { return m_Receiver; }
    // The healths it listens to now.
    std::size_t Subscriptions() const { return m_Healths.size(); }
    bool IsSubscribedTo(const HealthEntity& health) const;
    engine::SceneObject* LastEffect() const { return m_LastEffect.Get(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    struct Listening {
        engine::Ref<HealthEntity> health;
        engine::ScopedConnection changed;
        engine::ScopedConnection death;
    };
    void Subscribe(HealthEntity* health);
    void OnChanged(const HealthChangeContext& context);
    void OnDeath(const HealthChangeContext& context);

    IHealthReceiver* m_Receiver = nullptr;
    std::vector<Listening> m_Healths;
    engine::Ref<engine::SceneObject> m_LastEffect;
};

} // namespace durnhold
