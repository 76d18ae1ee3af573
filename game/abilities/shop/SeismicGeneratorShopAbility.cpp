/*
 * Polls the Spider's status each tick and, when it stands still, runs one wave at a time as a
 * coroutine. FrameTick passes to OnDockingCompleted, which checks tier and cooldown and launches
 * WaveRoutine; that plays the effect, waits it out and then strikes the blocks. m_IsWaving bars a
 * second launch until the completion callback or Dispose clears it.
 */
#include "game/abilities/shop/SeismicGeneratorShopAbility.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/abilities/gadgets/SeismicWave.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/routines/CoroutineHelper.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/wall/branches/DungeonBranchEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

SeismicGeneratorShopAbility::~SeismicGeneratorShopAbility() { Dispose(); }

void SeismicGeneratorShopAbility::Inject(SeismicGeneratorShopAbilityDescription& description, InjectedCreatingPrefabsFactory& factory)
{
    m_Description = &description;
    m_Factory = &factory;
}

const std::string& SeismicGeneratorShopAbility::Id() const
{
    static const std::string none;
    return m_Description ? m_Description->Id() : none;
}

void SeismicGeneratorShopAbility::FrameTick()
{
    if (!m_Spider || m_IsLocked)
        return;
    const SpiderStatus status = m_Spider->CurrentStatus();
    if (status == SpiderStatus::Waiting || status == SpiderStatus::Immobilized || status == SpiderStatus::WaitingInSpider)
        OnDockingCompleted();
}

void SeismicGeneratorShopAbility::Dispose()
{
    // The routine and its callback use this object, so the destructor comes through here too.
    CoroutineHelper::CancelCoroutine(m_Wave);
    m_Wave = {};
    m_IsWaving = false;
}

void SeismicGeneratorShopAbility::OnDockingCompleted()
{
    if (!m_Description || !m_Description->Relic || !m_Description->Relic->CurrentAbility() || m_IsWaving)
        return;
    // The cooldown counts from a wave's start: last wave at 100 s with cooldown 20 allows the next
    // from 120 s.
    if (engine::Time::TimeSinceStart() < m_LastUsedWaveTime + m_Description->Relic->GetValue(m_Description->CooldownTag))
        return;
    m_IsWaving = true;
    // The flag is cleared even after an exception; otherwise it would block every later wave.
    m_Wave = CoroutineHelper::LaunchCoroutineWithCompletion(
        WaveRoutine(), [this] { m_IsWaving = false; }, /*callOnCompletedEvenExceptionOccurs*/ true);
    if (!m_Wave)
        m_IsWaving = false;
}

engine::async::Routine SeismicGeneratorShopAbility::WaveRoutine()
{
    const engine::Vec2 at = m_Spider ? m_Spider->Position() : engine::Vec2{};
    const float duration = SeismicWave::Play(m_Particle, m_Factory, m_Description->Wave, at, m_Description->WaveSound);
    m_LastUsedWaveTime = engine::Time::TimeSinceStart();
    co_await engine::async::WaitForSeconds(duration);

    SeismicWave::Stop(m_Particle);
    // The Spider, world or branch may have gone during the wait; the wave then ends without a
    // strike.
    if (!m_Spider || !m_World || !m_World->CurrentBranch())
        co_return;
    const ShopRelicElement& relic = *m_Description->Relic;
    // Tier values and the Spider's position are read after the wait, so the strike uses those in
    // force at the wave's end. A radius of 2.9 becomes 2 cells.
    const int radius = static_cast<int>(std::trunc(relic.GetValue(m_Description->RadiusTag)));
    const int damage = static_cast<int>(std::trunc(relic.GetValue(m_Description->Damage)));
    SeismicWave::Strike(m_World, m_BlockPositions, m_Spider->Position(), radius, /*isStopIfUnbreakableBlock*/ false, damage);
}

} // namespace durnhold
