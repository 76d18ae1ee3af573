/*
 * Runs the coil as two layers of coroutines: Activate launches Firing, which launches one Chain
 * per interval until the working time is over, and Chain strikes, waits and asks
 * GetEnemyFromPriority for its next enemy. Track keeps the handles of both layers in m_Coroutines,
 * so StopAll can cancel them at the start of a day, on Dispose and in the destructor. Chains may
 * overlap but share one stop source for their sound, so a new chain ends the sound of the one
 * before. Inject has to come before Initialize, which otherwise has no time service to subscribe
 * to.
 */
#include "game/abilities/shop/TeslaCoilAbility.h"

#include <cmath>
#include <limits>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "game/abilities/shop/TeslaCoilAbilityDescription.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"
#include "game/core/routines/CoroutineHelper.h"
#include "game/core/time/TimeEntity.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/IEnemyRoster.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthActions.h"

namespace durnhold {

TeslaCoilAbility::TeslaCoilAbility() { m_Coroutines.reserve(ReservedRoutines); }

// The routines work on this object's members, so they are cancelled before those go away.
TeslaCoilAbility::~TeslaCoilAbility() { StopAll(); }

void TeslaCoilAbility::Inject(TeslaCoilAbilityDescription& description, TimeEntity& time)
{
    m_Description = &description;
    m_Time = &time;
}

const std::string& TeslaCoilAbility::Id() const
{
    static const std::string none;
    return m_Description ? m_Description->Id() : none;
}

void TeslaCoilAbility::Init(std::function<void(bool)> callback)
{
    // An empty callback is ignored, which keeps the member callable: FrameTick invokes it without
    // a test.
    if (callback)
        m_ChangeCanActivateAbilityState = std::move(callback);
}

void TeslaCoilAbility::Initialize()
{
    if (m_Time)
        m_DayStarted = m_Time->OnDayStarted.AddScoped([this] { StopAll(); });
}

// The end of the run stops the coil as the start of a day does: no routine outlives the ability.
void TeslaCoilAbility::Dispose()
{
    StopAll();
    m_DayStarted.Disconnect();
}

bool TeslaCoilAbility::IsCanActivate() const
{
    if (m_IsLocked || !m_Spider)
        return false;
    const SpiderStatus status = m_Spider->CurrentStatus();
    return status == SpiderStatus::Immobilized || status == SpiderStatus::Mobilized || status == SpiderStatus::CanDocking;
}

void TeslaCoilAbility::FrameTick() { m_ChangeCanActivateAbilityState(IsCanActivate()); }

// A missing description or relic reads as 0, which the callers take as nothing to do: a working
// time of 0 starts no chain and a reach of 0 finds no enemy.
float TeslaCoilAbility::TierValue(const TalentParameterTag* tag) const
{
    return m_Description && m_Description->Relic ? m_Description->Relic->GetValue(tag) : 0.0f;
}

// The cooldown is returned and not remembered here, so spacing the activations is up to the
// caller.
float TeslaCoilAbility::Activate()
{
    if (!IsCanActivate() || !m_Description || !m_Description->Relic || !m_Description->Relic->CurrentAbility())
        return 0.0f;
    Track(CoroutineHelper::LaunchCoroutine(Firing()));
    return TierValue(m_Description->CooldownTag);
}

void TeslaCoilAbility::Track(engine::async::RoutineHandle handle)
{
    if (!handle)
        return;
    // Ended routines leave the list, so a long night of activations keeps it at the routines still running.
    std::erase_if(m_Coroutines, [](const engine::async::RoutineHandle& h) { return !h.scheduler || !h.scheduler->IsRunning(h); });
    m_Coroutines.push_back(handle);
}

// Asks the scheduler about each handle, since ended routines stay in the list until the next
// Track.
std::size_t TeslaCoilAbility::RunningRoutines() const
{
    std::size_t count = 0;
    for (const auto& h : m_Coroutines)
        if (h.scheduler && h.scheduler->IsRunning(h))
            ++count;
    return count;
}

void TeslaCoilAbility::StopAll()
{
    for (const auto& handle : m_Coroutines)
        CoroutineHelper::CancelCoroutine(handle);
    m_Coroutines.clear();
    // A cancelled Chain does not get to its own CancelSound, so the sound is stopped here.
    CancelSound();
}

void TeslaCoilAbility::CancelSound()
{
    // Destroying a stop_source does not request a stop, so the request has to come before the
    // reset.
    if (m_AudioToken)
        m_AudioToken->request_stop();
    m_AudioToken.reset();
}

engine::async::Routine TeslaCoilAbility::Firing()
{
    // These values are read once, so they hold for the whole activation; the reach is read anew at
    // each search. A quantity of 3.9 becomes 3.
    const int quantity = static_cast<int>(std::trunc(TierValue(m_Description->RicochetQuantityTag)));
    const float damage = TierValue(m_Description->DamageTag);
    const float interval = TierValue(m_Description->CooldownBetweenShotTag);
    const float waitBetweenStrikes = m_Description->CooldownBetweenRicochet;
    const double working = TierValue(m_Description->WorkingTimeTag);
    const double start = engine::Time::TimeSinceStart();
    // The end is exclusive: with a working time of 3 s and an interval of 1 s, chains start at
    // about 0, 1 and 2 s, and none at 3 s.
    while (engine::Time::TimeSinceStart() < start + working) {
        // No chain starts in a frame in which game time stands still; the loop looks again on the
        // next one.
        if (engine::Time::DeltaTime() == 0.0f) {
            co_await engine::async::NextFrame{};
            continue;
        }
        Track(CoroutineHelper::LaunchCoroutine(Chain(damage, waitBetweenStrikes, quantity)));
        // An interval of 0 still gives the frame back, so a bad tier cannot stall the game.
        if (interval > 0.0f)
            co_await engine::async::WaitForSeconds(interval);
        else
            co_await engine::async::NextFrame{};
    }
}

engine::async::Routine TeslaCoilAbility::Chain(float damage, float waitBetweenStrikes, int quantity)
{
    // Weak handles: an enemy removed during the chain reads as null and then matches no unit in
    // the search.
    std::vector<engine::Ref<UnitEntity>> struck;
    UnitEntity* enemy = m_Spider ? GetEnemyFromPriority(m_Spider->Position(), struck) : nullptr;
    if (!enemy)
        co_return;
    struck.reserve(static_cast<std::size_t>(quantity > 1 ? quantity : 1));
    struck.emplace_back(enemy);
    ShowLink(enemy->Position());
    CancelSound();
    m_AudioToken.emplace();
    if (durnhold::Spider* body = m_Spider ? m_Spider->Spider() : nullptr)
        AdvancedAudioManager::Play(m_Description->Sound, AudioContext(body->Owner().Position(), true, &body->Owner()), false,
                                   m_AudioToken->get_token());
    // The jump starts where the last struck enemy was when struck: it may be gone by then.
    engine::Vec2 last = enemy->Position();
    Strike(*enemy, damage);
    for (;;) {
        co_await engine::async::WaitForSeconds(waitBetweenStrikes);
        // The first strike is already counted in struck. With a quantity of 3 the chain strikes at
        // sizes 1 and 2, then ends at size 3 after one more wait, which lets the sound run on past
        // the last strike. A quantity of 0 or 1 gives the first strike alone.
        UnitEntity* next = static_cast<int>(struck.size()) >= quantity ? nullptr : GetEnemyFromPriority(last, struck);
        if (!next) {
            CancelSound();
            Log::w("Cancel");
            co_return;
        }
        struck.emplace_back(next);
        ShowLink(next->Position());
        last = next->Position();
        Strike(*next, damage);
    }
}

void TeslaCoilAbility::Strike(UnitEntity& enemy, float damage)
{
    HealthActions::Damage(this, &enemy, damage, enemy.Position());
}

// Purely visual: without a Spider body or a link template the strike still does its damage.
void TeslaCoilAbility::ShowLink(engine::Vec2 at)
{
    durnhold::Spider* body = m_Spider ? m_Spider->Spider() : nullptr;
    if (!body || !m_Description->Link)
        return;
    engine::Scene& scene = body->OwnerScene();
    engine::SceneObject& link = engine::templates::Instantiate(*m_Description->Link, scene, at, 0.0f);
    scene.Destroy(link, m_Description->LinkLifeTime);
}

// Two distances are at work: reach is measured from the given point, but among the enemies in
// reach the one nearest the Spider wins. A kind earlier in Priority wins over a later one even if
// its enemy is farther away.
UnitEntity* TeslaCoilAbility::GetEnemyFromPriority(engine::Vec2 from, const std::vector<engine::Ref<UnitEntity>>& exclude) const
{
    if (!m_Roster || !m_Spider || !m_Description)
        return nullptr;
    const float reach = TierValue(m_Description->DistanceTag);
    const float reachSquared = reach * reach;
    const engine::Vec2 machine = m_Spider->Position();
    for (const UnitDescription* kind : m_Description->Priority) {
        if (!kind)
            continue;
        UnitEntity* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (const auto& unit : m_Roster->EnemyUnits()) {
            if (!unit || &unit->Description() != kind)
                continue;
            const engine::Vec2 at = unit->Position();
            const engine::Vec2 d{at.x - from.x, at.y - from.y};
            // Squared distances spare the square root, and the limit itself is out of reach: with
            // a reach of 5, an enemy at offset (3, 4) gives 25, which is not below 25. The negated
            // test also rejects NaN.
            if (!(d.x * d.x + d.y * d.y < reachSquared))
                continue;
            bool excluded = false;
            for (const auto& ref : exclude)
                excluded = excluded || ref.Get() == unit.get();
            if (excluded)
                continue;
            const engine::Vec2 m{at.x - machine.x, at.y - machine.y};
            const float toMachine = m.x * m.x + m.y * m.y;
            // The strict comparison keeps the earlier unit of the roster on a tie.
            if (toMachine < bestDistance) {
                bestDistance = toMachine;
                best = unit.get();
            }
        }
        if (best)
            return best;
    }
    return nullptr;
}

} // namespace durnhold
