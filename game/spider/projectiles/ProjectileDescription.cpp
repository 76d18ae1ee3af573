/*
 * Turns the asset's numbers into flying copies. Both kinds of launch take a copy through Create,
 * load it with SetModifiers and send it off with StartFly, which calls back into GetLifetime. They
 * differ in where the numbers come from: one takes a fixed damage and the plain fields, the other
 * passes the fields through a params provider. Either gives null when no projectile could be made.
 */
#include "game/spider/projectiles/ProjectileDescription.h"

#include <cmath>
#include <numbers>

#include "engine/app/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplatePool.h"
#include "engine/templates/Template.h"
#include "game/core/log/Log.h"
#include "game/spider/attacks/IParamsProvider.h"
#include "game/spider/projectiles/Projectile.h"

namespace durnhold {
namespace {
constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// Turns counter-clockwise and keeps the length: (1, 0) by 90 degrees becomes (0, 1).
engine::Vec2 Turned(engine::Vec2 v, float degrees)
{
    const float r = degrees * RadiansPerDegree;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// (2r - 1) x spread degrees, r uniform in [0, 1].
engine::Vec2 Spread(engine::Vec2 direction, float spread)
{
    // With a spread of 5 degrees, r = 0.75 turns the direction by +2.5 degrees and r = 0.5 leaves
    // it alone.
    const float r = engine::Random::Global().Range(0.0f, 1.0f);
    return Turned(direction, (2.0f * r - 1.0f) * spread);
}

float Draw(engine::Vec2 range) { return engine::Random::Global().Range(range.x, range.y); }

engine::Scene* ActiveScene(const ProjectileDescription& d)
{
    engine::Application* app = engine::Application::Current();
    engine::Scene* scene = app ? app->Scenes().Active() : nullptr;
    if (!scene)
        Log::e(d.AssetName() + ": no scene to launch a projectile in");
    return scene;
}
} // namespace

Projectile* ProjectileDescription::Create(engine::Scene& scene, engine::Vec2 point, engine::Vec2 direction)
{
    if (!Prefab) {
        Log::e(AssetName() + ": Prefab is not set; nothing is launched");
        return nullptr;
    }
    const float angle = std::atan2(direction.y, direction.x) / RadiansPerDegree;
    // The angle is in degrees and comes from the direction before any spread; StartFly turns the
    // copy again to its real course. A direction that is not finite falls back to 0.
    engine::SceneObject& copy = scene.Pools().Take(*Prefab, point, std::isfinite(angle) ? angle : 0.0f);
    auto* projectile = copy.GetComponent<Projectile>();
    if (!projectile) {
        Log::e(AssetName() + ": Prefab " + Prefab->AssetName() + " has no Projectile; nothing is launched");
        // Hands the useless copy back so that it does not stay in the scene; the null pointer is
        // then returned.
        engine::TemplatePool::Release(copy);
    }
    return projectile;
}

Projectile* ProjectileDescription::Launch(engine::Vec2 point, engine::Vec2 direction, float damage)
{
    engine::Scene* scene = ActiveScene(*this);
    return scene ? Launch(*scene, point, direction, damage) : nullptr;
}

Projectile* ProjectileDescription::Launch(engine::Scene& scene, engine::Vec2 point, engine::Vec2 direction, float damage)
{
    Projectile* projectile = Create(scene, point, direction);
    if (!projectile)
        return nullptr;
    // The zeros mean no gravity and an untouched scale. No provider is set either, so the lifetime
    // is used as the description gives it.
    projectile->SetModifiers(*this, damage, Penetration, 0.0f, 0.0f);
    if (Spreading > 0.0f)
        direction = Spread(direction, Spreading);
    projectile->StartFly(direction, Draw(Speed));
    return projectile;
}

Projectile* ProjectileDescription::Launch(engine::Vec2 point, engine::Vec2 direction, IParamsProvider& provider,
                                          float gravityPower)
{
    engine::Scene* scene = ActiveScene(*this);
    return scene ? Launch(*scene, point, direction, provider, gravityPower) : nullptr;
}

Projectile* ProjectileDescription::Launch(engine::Scene& scene, engine::Vec2 point, engine::Vec2 direction,
                                          IParamsProvider& provider, float gravityPower)
{
    Projectile* projectile = Create(scene, point, direction);
    if (!projectile)
        return nullptr;
    const float damage = provider.GetDamage(Damage, DamageParam);
    // Truncated toward zero; a talent sum no int holds counts as none rather than as an undefined number.
    const float extra = std::trunc(provider.AccumulateParameter(PenetrationParam));
    // With a penetration of 1, a sum of 1.9 is cut to 1 and gives 2. A NaN fails the comparison
    // and adds nothing.
    const int penetration = Penetration + (std::abs(extra) < 1e9f ? static_cast<int>(extra) : 0);
    const float size = provider.ApplyParameter(SizeParam, 1.0f);
    projectile->SetModifiers(*this, damage, penetration, gravityPower, size);
    // Has to stand between these two calls: SetModifiers clears the provider and StartFly needs it
    // for the lifetime. Only the address is kept and later handed to the actions, so the provider
    // must outlive the flight.
    projectile->SetParamsProvider(&provider);
    // The plain field decides, so a description without spread never asks the talent.
    if (Spreading > 0.0f)
        direction = Spread(direction, provider.ApplyParameter(ReduceSpreadParam, Spreading));
    projectile->StartFly(direction, provider.ApplyParameter(SpeedParam, Draw(Speed)));
    return projectile;
}

float ProjectileDescription::GetLifetime(const IParamsProvider* provider) const
{
    const float lifetime = UseLifetimeRange ? Draw(LifetimeRange) : Lifetime;
    return provider ? provider->ApplyParameter(LifetimeParam, lifetime) : lifetime;
}

} // namespace durnhold
