#pragma once
// The lightning ball: a projectile whose second trigger, the strike zone, queues the receivers that enter it;
// every frame each queued receiver whose time has come is struck by lightning, then queued again for one
// attack delay later while it lives. Only the entries queued when a frame's walk starts are walked, so each
// is struck at most once a frame whatever the delay. The lightning pictures come from their template's pool
// and go back after the link's lifetime, or with the ball.
#include <stop_token>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "game/core/contacts/ICollisionTriggerExit.h"
#include "game/spider/projectiles/Projectile.h"

namespace durnhold {

class BFGProjectile : public Projectile, public ICollisionTriggerExit {
public:
    DURN_DESCRIBABLE(BFGProjectile)

    struct EnemyContainer {
        engine::Ref<engine::SceneObject> Transform; // the enemy collider's object: the lightning's end
        IHealthReceiver* Receiver = nullptr;
        double NextHitTime = 0.0; // game seconds
    };

    std::string AttackTriggerPath = "AttackTrigger";     // the child holding the strike zone's Trigger
    engine::templates::Template* LightingPrefab = nullptr; // one lightning
    float BaseLightingRadius = 3.0f;                      // read by nothing
    float LinkLifetime = 0.3f;                            // s of game time a lightning is shown
    AudioClipContext LightningClip;
    AudioClipContext FlyClip;                             // plays while the ball flies

    template <class V>
    void Describe(V& v)
    {
        Projectile::Describe(v);
        v("AttackTriggerPath", AttackTriggerPath);
        v("LightingPrefab", LightingPrefab);
        v("BaseLightingRadius", BaseLightingRadius);
        v("LinkLifetime", LinkLifetime);
        v("LightningClip", LightningClip);
        v("FlyClip", FlyClip);
    }

    float AttackDelay = 0.0f; // s of game time between strikes on one entry
    void SetRadius(float radius);
    void SetDamage(float damage) { m_HitDamage = damage; }
    float HitDamage() const { return m_HitDamage; }
    const std::vector<EnemyContainer>& EnemiesInRange() const { return m_EnemiesInRange; }

    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override;

protected:
    void CreationHook() override;
    void FlightHook() override;
    void RemovalHook() override;
    void HitSmth(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    struct Lightning {
        engine::Ref<engine::SceneObject> object;
        double until = 0.0; // game seconds
    };
    void Strike(const EnemyContainer& entry);
    void ReleaseLightnings();

    engine::Ref<Trigger> m_AttackTrigger;
    std::vector<EnemyContainer> m_EnemiesInRange;
    std::vector<Lightning> m_Lightnings;
    float m_HitDamage = 0.0f;
    bool m_Walking = false;                  // the frame's walk of the queue runs
    IHealthReceiver* m_Striking = nullptr;   // the receiver being struck, during its strike
    bool m_StruckLeft = false;               // it left the zone during its strike
    std::stop_source m_IdleToken{std::nostopstate};
};

} // namespace durnhold
