#pragma once
// The boss's acid gun, a child of the body: while a phase runs it throws the phase's acid at the Spider over
// and over. Acid that hits the Spider has dealt its own damage; acid that hits anything else splashes, and a
// Spider collider within the splash takes the phase's acid damage once.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/PhysicsLayers.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/enemies/boss/BossDescription.h"

namespace engine::templates {
class Template;
}

namespace durnhold {

class IBossSpider;
class Projectile;

class BossGunView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(BossGunView)

    std::string ProjectileStartPointPath;          // the child the acid leaves from; empty: this object
    engine::templates::Template* Aoe = nullptr;    // the splash, expected to remove itself

    template <class V>
    void Describe(V& v)
    {
        v("ProjectileStartPoint", ProjectileStartPointPath);
        v("Aoe", Aoe);
    }

    void Init(IBossSpider* spider, engine::LayerMask spiderLayerMask, std::function<void(float)> damageCallback,
              const AudioClipContext& projectileThrow, const AudioClipContext& projectileWall);
    void StartPhase(const BossDescription::BossPhase& phase);
    // No further throws: the routine ends at its next check.
    void StopPhase() { m_IsInited = false; }
    bool IsInited() const { return m_IsInited; }

    // The acid's report of a hit (whether it hit a health receiver).
    void OnAcidHit(bool isReceiver, Projectile* projectile);

protected:
    void OnDestroyed() override;

private:
    struct Thrown {
        engine::Ref<Projectile> projectile;
        engine::EventConnection connection;
    };
    engine::async::Routine Throws();
    void Forget(Projectile* projectile);
    void ForgetLanded();

    IBossSpider* m_Spider = nullptr;
    engine::LayerMask m_SpiderLayerMask = 0;
    std::function<void(float)> m_DamageCallback;
    AudioClipContext m_ProjectileThrow;
    AudioClipContext m_ProjectileWall;
    BossDescription::BossPhase m_CurrentPhase;
    bool m_IsInited = false;
    engine::async::RoutineHandle m_Throws;
    std::vector<Thrown> m_Thrown;
};

} // namespace durnhold
