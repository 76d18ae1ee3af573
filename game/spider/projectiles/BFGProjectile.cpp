/*
 * Keeps a queue of the receivers inside the strike zone and hits each one repeatedly while the
 * ball flies. Trigger enter and exit reports add and drop entries, and the per-frame update walks
 * the queue, strikes the entries that are due and appends the survivors with a new time. A strike
 * can cause exits or end the flight while the walk is still running, so three fields carry the
 * state between the walk and the exit handler. Lightnings sit in a separate list with their own
 * end times, and the ball's removal empties both lists.
 */
#include "game/spider/projectiles/BFGProjectile.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplatePool.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/contacts/Trigger.h"
#include "game/spider/projectiles/HealthReceiverLookup.h"
#include "game/spider/projectiles/ProjectileDescription.h"
#include "game/units/health/HealthActions.h"
#include "game/wall/scrap/LinkView.h"

namespace durnhold {
namespace {
constexpr std::size_t ReservedEntries = 32;
}

void BFGProjectile::CreationHook()
{
    if (engine::SceneObject* zone = Owner().FindChild(AttackTriggerPath))
        m_AttackTrigger = zone->GetComponent<Trigger>();
    if (Trigger* zone = m_AttackTrigger.Get()) {
        zone->SetHandlerEnter(this);
        zone->SetHandlerExit(this);
        zone->Enable();
    }
    // Capacity survives clear(), so later flights of the same object reuse this memory; more than
    // 32 entries still fit, at the cost of a reallocation.
    m_EnemiesInRange.reserve(ReservedEntries);
    m_Lightnings.reserve(ReservedEntries);
}

void BFGProjectile::FlightHook()
{
    m_EnemiesInRange.clear();
    if (FlyClip.Clip) {
        // A stop source that was once asked to stop stays stopped, so each flight's sound gets a
        // new one.
        m_IdleToken = std::stop_source();
        AdvancedAudioManager::Play(FlyClip, AudioContext::Default(), false, m_IdleToken.get_token());
    }
}

void BFGProjectile::RemovalHook()
{
    // The source starts without a stop state, so this is false until a flight has played its
    // sound.
    if (m_IdleToken.stop_possible())
        m_IdleToken.request_stop(); // the fly sound stops with the ball
    m_EnemiesInRange.clear();
    ReleaseLightnings();
}

void BFGProjectile::OnDestroyed()
{
    // The handlers come off while the reference still reaches the trigger; after the Reset below
    // there would be no way to find it.
    if (Trigger* zone = m_AttackTrigger.Get()) {
        zone->RemoveHandlerEnter(this);
        zone->RemoveHandlerExit(this);
    }
    m_AttackTrigger.Reset();
    if (m_IdleToken.stop_possible())
        m_IdleToken.request_stop();
    m_EnemiesInRange.clear();
    Projectile::OnDestroyed();
}

void BFGProjectile::SetRadius(float radius)
{
    // Without a zone, or with a collider that is not a circle, the call changes nothing.
    if (Trigger* zone = m_AttackTrigger.Get())
        if (auto* circle = dynamic_cast<engine::CircleCollider*>(zone->Collider()))
            circle->SetRadius(radius);
}

void BFGProjectile::HitSmth(CollisionTriggerBase& trigger, engine::Collider& collision)
{
    // Contacts reported by any trigger other than the strike zone are ignored here, as are those
    // on layers outside the description's mask.
    if (&trigger != m_AttackTrigger.Get() || !Description() ||
        !LayerMaskExtensions::Contains(Description()->Layer, collision))
        return;
    // A hit time of 0.0 makes the newcomer due on the next walk once level time is above zero.
    // Nothing checks for duplicates, so two colliders of one receiver give two entries, each with
    // its own timing.
    if (IHealthReceiver* receiver = HealthReceiverLookup::Find(collision.Owner(), Owner().Position()))
        m_EnemiesInRange.push_back({engine::Ref<engine::SceneObject>(&collision.Owner()), receiver, 0.0});
}

void BFGProjectile::OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision)
{
    if (&trigger != m_AttackTrigger.Get() || !IsFlying())
        return;
    IHealthReceiver* leaving = HealthReceiverLookup::Find(collision.Owner(), Owner().Position());
    if (!leaving)
        return;
    // The struck entry's slot is already blanked when its strike runs, so the loop below cannot
    // find it; this flag tells the walk not to queue it again.
    if (leaving == m_Striking)
        m_StruckLeft = true;
    // Matching is by receiver, so one exit drops all its entries. Erasing is allowed only outside
    // the walk, because it would shift the slots that the walk addresses by index.
    if (!m_Walking) {
        std::erase_if(m_EnemiesInRange, [&](const EnemyContainer& e) { return e.Receiver == leaving; });
        return;
    }
    for (EnemyContainer& e : m_EnemiesInRange) // swept when the walk ends
        if (e.Receiver == leaving)
            e.Receiver = nullptr;
}

void BFGProjectile::OnUpdate()
{
    // The base update may end the flight, hence the check right after it.
    Projectile::OnUpdate();
    if (!IsFlying())
        return;
    const double now = engine::Time::TimeSinceLevelLoad();
    // The index stays put after an erase, because the next lightning has slid into the freed slot.
    for (std::size_t i = 0; i < m_Lightnings.size();) {
        if (now >= m_Lightnings[i].until) {
            if (engine::SceneObject* o = m_Lightnings[i].object.Get())
                engine::TemplatePool::Release(*o);
            m_Lightnings.erase(m_Lightnings.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // Entries struck now go to the back of the queue; walking only those present at the start keeps a
    // delay of zero or less from striking the same entry again and again within one frame. A struck entry
    // is marked gone in its slot (as is one whose receiver leaves meanwhile) and the marks are swept after.
    const std::size_t present = m_EnemiesInRange.size();
    m_Walking = true;
    // The second bound covers a queue that has shrunk below its starting size.
    for (std::size_t i = 0; i < present && i < m_EnemiesInRange.size(); ++i) {
        if (!m_EnemiesInRange[i].Receiver || !(m_EnemiesInRange[i].NextHitTime < now))
            continue;
        // Struck from a copy: an entry added during the strike may reallocate the vector, which
        // would leave a reference into it dangling.
        EnemyContainer entry = m_EnemiesInRange[i];
        m_EnemiesInRange[i].Receiver = nullptr;
        m_Striking = entry.Receiver;
        m_StruckLeft = false;
        Strike(entry);
        m_Striking = nullptr;
        if (!IsFlying()) {
            m_Walking = false;
            return; // a strike's consequences removed the ball, and its queue with it
        }
        // With a delay of 0.5 and a strike at 10.0, the next time is 10.5, and the strict
        // comparison above lets it through on the first frame later than that. A receiver that
        // died or left is not queued again.
        if (!m_StruckLeft && HealthReceiverLookup::IsAlive(entry.Receiver)) {
            entry.NextHitTime = now + AttackDelay;
            m_EnemiesInRange.push_back(entry);
        }
    }
    m_Walking = false;
    std::erase_if(m_EnemiesInRange, [](const EnemyContainer& e) { return e.Receiver == nullptr; });
}

void BFGProjectile::Strike(const EnemyContainer& entry)
{
    // A receiver that died while queued takes no damage but still gets its lightning and sound,
    // then drops out of the queue.
    if (HealthReceiverLookup::IsAlive(entry.Receiver))
        HealthActions::Damage(this, entry.Receiver, m_HitDamage, Owner().Position());
    if (LightingPrefab) {
        engine::SceneObject& self = Owner();
        engine::SceneObject& lightning = self.OwnerScene().Pools().Take(*LightingPrefab, self.Position(), 0.0f, &self);
        // Stretched from the ball to the struck enemy every physics step while it shows.
        if (LinkView* link = lightning.GetComponent<LinkView>())
            link->Init(&self, entry.Transform.Get());
        m_Lightnings.push_back({engine::Ref<engine::SceneObject>(&lightning), engine::Time::TimeSinceLevelLoad() + LinkLifetime});
    }
    if (LightningClip.Clip)
        AdvancedAudioManager::Play(LightningClip);
}

void BFGProjectile::ReleaseLightnings()
{
    // Only a lightning still parented to this ball is released; one that has since gone elsewhere
    // is just forgotten.
    for (Lightning& l : m_Lightnings)
        if (engine::SceneObject* o = l.object.Get(); o && o->Parent() == &Owner())
            engine::TemplatePool::Release(*o);
    m_Lightnings.clear();
}

} // namespace durnhold
