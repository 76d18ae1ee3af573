/*
 * Deals all of a laser's damage in one call and then only animates the beam. Cast takes the ray's
 * hits in order, hurts living receivers until the penetration is used up, sizes and turns the
 * picture, and sets three deadlines. The update works through those deadlines as hide, show and
 * release, each step waiting for the one before it.
 */
#include "game/spider/projectiles/Laser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplatePool.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/spider/projectiles/HealthReceiverLookup.h"
#include "game/spider/projectiles/LaserDescription.h"
#include "game/units/health/HealthActions.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {
namespace {
constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// Main thread only: one cast at a time.
std::array<engine::RaycastHit, Laser::MaxPenetrationCount> g_Hits;
} // namespace

void Laser::OnCreated() { m_View = Owner().GetComponentInChildren<engine::SpriteRenderer>(true); }

void Laser::Cast(const LaserDescription& description, engine::Vec2 direction, float damage, float width,
                 int penetration, bool instantKill)
{
    m_Description = &description;
    m_Damage = damage;
    m_Width = width;
    m_IsInstantKill = instantKill;
    const engine::Vec2 origin = Owner().Position();
    const engine::Vec2 u = direction.Normalized();

    int found = 0;
    // Without a physics world nothing is found, and the beam is still drawn at full reach.
    if (engine::PhysicsWorld* world = engine::PhysicsWorld::Current())
        found = world->RaycastAll(origin, u, description.Distance, g_Hits, description.Layer);
    int count = 0;
    engine::Vec2 end = origin;
    // Penetration counts living receivers, not colliders. With a penetration of 2 and hits on a
    // dead unit at 2, then living ones at 4, 7 and 9, those at 4 and 7 are hurt and the beam ends
    // at 7.
    for (int i = 0; i < found && count < penetration; ++i) {
        const engine::RaycastHit& hit = g_Hits[static_cast<std::size_t>(i)];
        IHealthReceiver* receiver = HealthReceiverLookup::Find(hit.collider->Owner(), origin);
        if (!HealthReceiverLookup::IsAlive(receiver))
            continue; // a dead receiver, or an object without one, does not count
        HealthEntity* health = receiver->Health();
        // A receiver that cannot be killed instantly takes the normal damage even from an
        // instant-kill laser.
        if (m_IsInstantKill && health->IsInstantKillable())
            HealthActions::Kill(nullptr, receiver, origin);
        else
            HealthActions::Damage(static_cast<TeamTag*>(nullptr), receiver, m_Damage, origin);
        ++count;
        end = hit.point;
    }
    m_HitCount = count;
    // Stopped at the last target it was allowed to hit; otherwise its full reach.
    m_Length = count >= penetration && found > 0 ? engine::Vec2::Distance(origin, end) : description.Distance;
    if (m_View) {
        m_View->SetSize({m_Length, m_Width});
        m_View->SetEnabled(true);
    }
    // A zero direction has no angle, so the rotation stays as it was. Otherwise the angle is in
    // degrees, and (0, 1) gives 90.
    if (u.SqrLength() > 0.0f)
        Owner().SetRotation(std::atan2(u.y, u.x) * DegreesPerRadian);

    const double now = engine::Time::RealTime();
    // Each deadline builds on the previous one. With 0.05, 0.05 and 1.0, a cast at 10.0 hides at
    // 10.05, shows at 10.10 and goes at 11.10.
    m_HideAt = now + description.BlinkLifetime;
    m_ShowAt = m_HideAt + description.BlinkDelay;
    m_RemoveAt = m_ShowAt + description.Lifetime;
}

void Laser::OnUpdate()
{
    const double now = engine::Time::RealTime();
    if (m_HideAt >= 0.0 && now >= m_HideAt) {
        m_HideAt = -1.0;
        if (m_View)
            m_View->SetEnabled(false);
    }
    // Runs only once the hide step is done. After a long frame all three steps can pass in one
    // update, still in this order.
    if (m_HideAt < 0.0 && m_ShowAt >= 0.0 && now >= m_ShowAt) {
        m_ShowAt = -1.0;
        if (m_View)
            m_View->SetEnabled(true);
    }
    if (m_ShowAt < 0.0 && m_RemoveAt >= 0.0 && now >= m_RemoveAt) {
        m_RemoveAt = -1.0;
        engine::TemplatePool::Release(Owner());
    }
}

} // namespace durnhold
