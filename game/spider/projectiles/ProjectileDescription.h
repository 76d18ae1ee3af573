#pragma once
// A designer's kind of projectile: what is made, how fast and far it flies, what it hurts and which talent
// parameters a launch with parameters applies. Launching takes a copy of the template from the scene's pool.
#include "engine/core/Math.h"
#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "engine/physics/PhysicsLayers.h"
#include "game/core/data/BalanceObject.h"
#include "game/core/data/Tag.h"

namespace engine {
class Scene;
}

namespace durnhold {

class IParamsProvider;
class Projectile;

class ProjectileDescription : public BalanceObject {
public:
    DURN_ASSET(ProjectileDescription)

    engine::templates::Template* Prefab = nullptr; // a template with a Projectile on its root
    engine::Vec2 Speed;                   // (min, max) units/s, drawn uniformly
    engine::Vec2 Damage;                  // (min, max), for launches with parameters
    float Spreading = 5.0f;               // degrees: a random turn within ±Spreading; 0 or less turns nothing
    bool UseLifetimeRange = false;        // the lifetime is drawn from LifetimeRange instead of Lifetime
    float Lifetime = 3.0f;                // s of game time
    engine::Vec2 LifetimeRange;           // (min, max) s
    int Penetration = 1;                  // damaging hits before the projectile goes
    engine::Vec2 Gravity{3.0f, 10.0f};    // units/s², subtracted from the velocity times the gravity power
    TeamTag* Team = nullptr;              // the side reported as the projectile's
    engine::LayerMask Layer = 0;          // bit n: objects on layer n are acted on
    bool CanDetonate = false;             // touching a Detonator sets it off
    bool UseParams = false;               // read by nothing
    TalentParameterTag* DamageParam = nullptr;
    TalentParameterTag* SpeedParam = nullptr;
    TalentParameterTag* PenetrationParam = nullptr;
    TalentParameterTag* SizeParam = nullptr;
    TalentParameterTag* ReduceSpreadParam = nullptr;
    TalentParameterTag* LifetimeParam = nullptr;

    template <class V>
    void Describe(V& v)
    {
        v("Prefab", Prefab);
        v("Speed", Speed);
        v("Damage", Damage);
        v("Spreading", Spreading);
        v("UseLifetimeRange", UseLifetimeRange);
        v("Lifetime", Lifetime);
        v("LifetimeRange", LifetimeRange);
        v("Penetration", Penetration);
        v("Gravity", Gravity);
        v("Team", Team);
        v("Layer", Layer);
        v("CanDetonate", CanDetonate);
        v("UseParams", UseParams);
        v("DamageParam", DamageParam);
        v("SpeedParam", SpeedParam);
        v("PenetrationParam", PenetrationParam);
        v("SizeParam", SizeParam);
        v("ReduceSpreadParam", ReduceSpreadParam);
        v("LifetimeParam", LifetimeParam);
    }

    // With a fixed damage and the description's penetration; it flies straight. In the active scene, or the
    // given one. Null (logged) without a template holding a Projectile, or without a scene.
    Projectile* Launch(engine::Vec2 point, engine::Vec2 direction, float damage);
    Projectile* Launch(engine::Scene& scene, engine::Vec2 point, engine::Vec2 direction, float damage);
    // With the provider's talent parameters, falling under the gravity power when it is above 0.
    Projectile* Launch(engine::Vec2 point, engine::Vec2 direction, IParamsProvider& provider, float gravityPower);
    Projectile* Launch(engine::Scene& scene, engine::Vec2 point, engine::Vec2 direction, IParamsProvider& provider,
                       float gravityPower);

    // s of game time: drawn or fixed, then through the lifetime talent when there is a provider.
    float GetLifetime(const IParamsProvider* provider) const;

private:
    Projectile* Create(engine::Scene& scene, engine::Vec2 point, engine::Vec2 direction);
};

} // namespace durnhold
