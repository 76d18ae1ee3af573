#pragma once
// A designer's kind of laser ray: its picture, reach, blink and what it hurts.
#include "engine/core/Math.h"
#include "engine/templates/Template.h" // complete: the field list resolves references by type
#include "engine/physics/PhysicsLayers.h"
#include "game/core/data/BalanceObject.h"

namespace engine {
class Scene;
}

namespace durnhold {

class Laser;

class LaserDescription : public BalanceObject {
public:
    DURN_ASSET(LaserDescription)

    engine::templates::Template* Prefab = nullptr; // a template with a Laser on its root
    engine::Vec2 Damage;          // (min, max)
    int Penetration = 1;
    float Width = 3.0f;           // units, the drawn beam's height
    float Distance = 15.0f;       // units of reach
    float BlinkLifetime = 0.05f;  // s of real time shown before the blink
    float BlinkDelay = 0.05f;     // s hidden
    float Lifetime = 1.0f;        // s shown after the blink
    engine::LayerMask Layer = 0;  // bit n: objects on layer n are hit

    template <class V>
    void Describe(V& v)
    {
        v("Prefab", Prefab);
        v("Damage", Damage);
        v("Penetration", Penetration);
        v("Width", Width);
        v("Distance", Distance);
        v("BlinkLifetime", BlinkLifetime);
        v("BlinkDelay", BlinkDelay);
        v("Lifetime", Lifetime);
        v("Layer", Layer);
    }

    // Damages at once what the ray reaches; the beam then blinks and goes. In the active scene or the given one.
    Laser* Show(engine::Vec2 point, engine::Vec2 direction, float damage, float width, int penetration, bool instantKill);
    Laser* Show(engine::Scene& scene, engine::Vec2 point, engine::Vec2 direction, float damage, float width,
                int penetration, bool instantKill);
};

} // namespace durnhold
