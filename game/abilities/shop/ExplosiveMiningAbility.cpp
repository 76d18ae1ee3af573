/*
 * Answers the Spider's cave-opening signal with a rocket that flies until it touches a tilemap
 * collider or runs out of time. OnCaveOpening records a Flight and starts FlightRoutine, which
 * waits, spawns the rocket and moves it on fixed updates. A hit goes through OnHandleTriggerEnter,
 * which breaks blocks, collects loot and calls EndFlight. The routine then finds the rocket
 * reference empty and erases the record, so m_Flights is shared by both paths.
 */
#include "game/abilities/shop/ExplosiveMiningAbility.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/routines/CoroutineHelper.h"
#include "game/spider/effects/FxExplosion.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/branches/DungeonBranchEntityExtensions.h"
#include "game/wall/branches/StoryDungeonBranchEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

ExplosiveMiningAbility::ExplosiveMiningAbility() { m_Flights.reserve(ReservedFlights); }

// Running routines use this object's members, so they must be cancelled before it goes. A repeated
// Dispose finds an empty list.
ExplosiveMiningAbility::~ExplosiveMiningAbility() { Dispose(); }

const std::string& ExplosiveMiningAbility::Id() const
{
    static const std::string none;
    return m_Description ? m_Description->Id() : none;
}

float ExplosiveMiningAbility::TierValue(const TalentParameterTag* tag) const
{
    return m_Description && m_Description->Relic ? m_Description->Relic->GetValue(tag) : 0.0f;
}

// Launches nothing itself; the bar only gets the cooldown, while rockets start from the
// cave-opening signal.
float ExplosiveMiningAbility::Activate() { return m_Description ? TierValue(m_Description->CooldownTag) : 0.0f; }

void ExplosiveMiningAbility::SetSpider(SpiderEntity* spider)
{
    m_CaveOpening.Disconnect();
    m_Spider = spider;
    if (spider)
        m_CaveOpening = spider->onCaveOpening.AddScoped([this] { OnCaveOpening(); });
}

void ExplosiveMiningAbility::OnCaveOpening()
{
    if (!m_Description || !m_Description->Relic || !m_Description->Relic->CurrentAbility())
        return;
    const double now = engine::Time::TimeSinceStart();
    // With a cooldown of 30 and a shot at 100, an opening at 120 is refused (100 > 90), and one at
    // 130 launches (100 > 100 fails).
    if (m_LastShotTime > now - TierValue(m_Description->CooldownTag))
        return;
    // Story branches get no rocket. Returning before the time is stored means that such an opening
    // does not restart the cooldown.
    if (m_World && dynamic_cast<StoryDungeonBranchEntity*>(m_World->CurrentBranch()))
        return;
    m_LastShotTime = now;
    Flight flight;
    flight.id = m_NextFlight++;
    // The record must be in the list before the routine starts, because the routine finds it by
    // id.
    m_Flights.push_back(std::move(flight));
    const std::uint64_t id = m_Flights.back().id;
    const auto handle = CoroutineHelper::LaunchCoroutine(FlightRoutine(id));
    // Looked up again by id, since a pointer into the vector would not survive its growth or an
    // erase.
    if (Flight* started = FindFlight(id))
        started->routine = handle;
}

ExplosiveMiningAbility::Flight* ExplosiveMiningAbility::FindFlight(std::uint64_t id)
{
    for (Flight& flight : m_Flights)
        if (flight.id == id)
            return &flight;
    return nullptr;
}

ExplosiveMiningAbility::Flight* ExplosiveMiningAbility::FindFlight(const engine::SceneObject& rocket)
{
    for (Flight& flight : m_Flights)
        if (flight.rocket.Get() == &rocket)
            return &flight;
    return nullptr;
}

std::size_t ExplosiveMiningAbility::FlyingRockets() const
{
    // Flights still waiting out the launch delay have no rocket and are not counted: three records
    // with one waiting give 2.
    return static_cast<std::size_t>(std::count_if(m_Flights.begin(), m_Flights.end(), [](const Flight& f) { return f.rocket.Get(); }));
}

// Its sound stops, the rocket stops listening and goes; the flight's routine sees it gone and ends.
void ExplosiveMiningAbility::EndFlight(Flight& flight)
{
    flight.sound.request_stop();
    if (engine::SceneObject* rocket = flight.rocket.Get()) {
        // The handler is removed before the rocket is destroyed, so its trigger no longer calls
        // back here.
        if (auto* trigger = rocket->GetComponent<CollisionTriggerBase>())
            trigger->RemoveHandlerEnter(this);
        rocket->OwnerScene().Destroy(*rocket);
    }
    // The empty reference marks the flight as over. The record itself stays, so callers can end a
    // flight while walking the list.
    flight.rocket.Reset();
}

engine::async::Routine ExplosiveMiningAbility::FlightRoutine(std::uint64_t id)
{
    co_await engine::async::WaitForSeconds(LaunchDelay);
    Flight* flight = FindFlight(id);
    durnhold::Spider* body = m_Spider ? m_Spider->Spider() : nullptr;
    // If the flight, the machine's body or the rocket template is absent, the routine skips to the
    // erase and leaves no record behind.
    if (flight && body && m_Description->Rocket) {
        engine::SceneObject& rocket = engine::templates::Instantiate(*m_Description->Rocket, body->OwnerScene(), m_Spider->Position(), 0.0f);
        flight->rocket = &rocket;
        // Each flight has a sound of its own, stopped by its own explosion.
        AdvancedAudioManager::Play(m_Description->FlySound, AudioContext::Default(), /*forceCancellation*/ true, flight->sound.get_token());
        if (auto* trigger = rocket.GetComponent<CollisionTriggerBase>())
            trigger->SetHandlerEnter(this);
        // Speed is read once per flight, so a tier bought later affects only later rockets. It is
        // a distance per fixed update, not per second: 0.2 with a direction of (1, 0) moves the
        // rocket 0.2 along x each step.
        const float speed = TierValue(m_Description->Speed);
        const engine::Vec2 step{m_Direction.x * speed, m_Direction.y * speed};
        const double launched = engine::Time::TimeSinceStart();
        for (;;) {
            co_await engine::async::WaitForFixedUpdate{};
            // The list may have changed during the wait, so the pointer from before it must not be
            // reused.
            flight = FindFlight(id);
            engine::SceneObject* flying = flight ? flight->rocket.Get() : nullptr;
            if (!flying)
                break;
            // A rocket that meets no tile, or does not move, would fly on for ever with its sound.
            if (engine::Time::TimeSinceStart() - launched >= MaxFlightTime - engine::async::Scheduler::TimeSlack) {
                // Ends without an explosion: no blocks break and no effect plays.
                EndFlight(*flight);
                break;
            }
            const engine::Vec2 at = flying->Position();
            flying->SetPosition({at.x + step.x, at.y + step.y});
        }
    }
    // Erasing by id removes just this flight, wherever it now stands in the vector.
    std::erase_if(m_Flights, [id](const Flight& f) { return f.id == id; });
}

void ExplosiveMiningAbility::OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision)
{
    if (!m_Description || !LayerMaskExtensions::Contains(m_Description->TilemapLayerMask, collision))
        return;
    // A rocket whose flight has ended matches no record, so further contacts in the same step
    // cannot explode it twice.
    Flight* flight = FindFlight(trigger.Owner());
    if (!flight)
        return;
    const float radius = TierValue(m_Description->ExplosionRadiusTag);
    const float damage = TierValue(m_Description->DamageTag);
    // Position and scene are taken now because EndFlight destroys the rocket, and the effect and
    // sound below still need them.
    const engine::Vec2 centre = trigger.Owner().Position();
    engine::Scene* scene = &trigger.Owner().OwnerScene();
    m_BlockPositions.clear();
    if (DungeonBranchEntity* branch = m_World ? m_World->CurrentBranch() : nullptr) {
        // The block destruction takes whole numbers, so a radius of 3.7 is passed as 3 and a
        // damage of 12.9 as 12. The effect gets the untruncated radius.
        auto loot = DungeonBranchEntityExtensions::DestroyPerRadius(*branch, m_BlockPositions, centre, static_cast<int>(std::trunc(radius)),
                                                                    /*isStopIfUnbreakableBlock*/ true, static_cast<int>(std::trunc(damage)),
                                                                    /*additiveLootQuantity*/ 0);
        if (!loot.empty()) {
            // The loot is appended to the world's list, keeping what is already there.
            auto& resources = m_World->LevelResources();
            resources.insert(resources.end(), loot.begin(), loot.end());
        }
    }
    EndFlight(*flight);
    m_LastExplosionRadius = radius;
    m_LastExplosionCentre = centre;
    ++m_Explosions;
    if (m_Description->ExplosionFx && scene) {
        engine::SceneObject& effect = engine::templates::Instantiate(*m_Description->ExplosionFx, *scene, centre, 0.0f);
        if (auto* fx = effect.GetComponentInChildren<FxExplosion>(true))
            fx->BlowUp(radius);
    }
    AdvancedAudioManager::Play(m_Description->ExplosionSound, AudioContext(centre, true));
}

void ExplosiveMiningAbility::Dispose()
{
    m_CaveOpening.Disconnect();
    for (Flight& flight : m_Flights) {
        // A cancelled routine does not reach its own erase, so the records are dropped together
        // after the loop.
        CoroutineHelper::CancelCoroutine(flight.routine);
        EndFlight(flight);
    }
    m_Flights.clear();
}

} // namespace durnhold
