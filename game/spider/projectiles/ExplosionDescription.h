#pragma once
// A designer's kind of explosion: its template, damage, zone radius and how long zone and object last.
#include <cstddef>

#include "engine/core/Math.h"
#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "engine/physics/PhysicsLayers.h"
#include "game/core/data/BalanceObject.h"

namespace engine {
class Scene;
}

namespace durnhold {

class Explosion;

class ExplosionDescription : public BalanceObject {
public:
    DURN_ASSET(ExplosionDescription)
    static constexpr std::size_t ReservedExplosions = 8; // copies made at the first explosion of a kind

    engine::templates::Template* Prefab = nullptr; // a template with an Explosion on its root
    engine::Vec2 Damage;            // (min, max)
    float Radius = 3.0f;            // units
    float Lifetime = 1.0f;          // s of real time until the explosion goes
    float LifetimeDamageZone = 1.0f; // s of real time the zone hurts; 0 or less: its whole life
    engine::Vec2 Gravity;           // read by nothing
    engine::LayerMask Layer = 0;    // bit n: objects on layer n are hurt

    template <class V>
    void Describe(V& v)
    {
        v("Prefab", Prefab);
        v("Damage", Damage);
        v("Radius", Radius);
        v("Lifetime", Lifetime);
        v("LifetimeDamageZone", LifetimeDamageZone);
        v("Gravity", Gravity);
        v("Layer", Layer);
    }

    // In the active scene or the given one; the gravity power is not used.
    Explosion* Show(engine::Vec2 point, float damage, float radius, float gravityPower);
    Explosion* Show(engine::Scene& scene, engine::Vec2 point, float damage, float radius, float gravityPower);
};

} // namespace durnhold
