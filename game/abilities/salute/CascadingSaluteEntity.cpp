/*
 * Waits for the relic's unlock signal, then listens to the Spider's hull and launches the attack
 * tree when a hit crosses the threshold. Unlock and SetSpider may come in either order: the hull
 * is connected once both have happened. From there each hull change runs through
 * HeroHealthChanged, which looks for the crossing, and TryLaunch, which applies the cooldown and
 * the lock.
 */
#include "game/abilities/salute/CascadingSaluteEntity.h"

#include <array>
#include <span>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/health/HealthChangeContext.h"
#include "game/core/log/Log.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

void CascadingSaluteEntity::Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector)
{
    // Kept for Unlock, which registers this talent container only when the relic is unlocked.
    m_Injector = &injector;
    for (durnhold::AbilityDescription* description : descriptions)
        if (auto* salute = dynamic_cast<CascadingSaluteDescription*>(description)) {
            SetDescription(*salute);
            return;
        }
    Log::w("CascadingSaluteEntity: no CascadingSaluteDescription among the hero's abilities; the salute stays off");
}

void CascadingSaluteEntity::SetDescription(CascadingSaluteDescription& description)
{
    m_Description = &description;
    SetAbilityDescription(&description);
    m_UnlockConnection = description.OnUnlock.AddScoped([this] { Unlock(); });
    SetParameter(description.FragmentationParam, 1.0f);
    // A salvo is possible from the first second of the run.
    m_LastTimeTrigger = -static_cast<double>(description.Cooldown);
}

void CascadingSaluteEntity::SetSpider(SpiderEntity* spider)
{
    m_Spider = spider;
    m_HullConnection = {};
    if (m_IsWatching)
        WatchHull();
}

void CascadingSaluteEntity::Unlock()
{
    m_UnlockConnection = {};
    // A second call stops here, so the container is not registered twice.
    if (m_IsWatching)
        return;
    m_IsWatching = true;
    if (m_Injector) {
        std::array<ITalentContainer*, 1> self{this};
        m_Injector->ImplementContainers(std::span<ITalentContainer* const>(self));
    }
    WatchHull();
}

void CascadingSaluteEntity::WatchHull()
{
    if (!m_Spider)
        return;
    m_HullConnection = m_Spider->HealthInternal().OnChanged.AddScoped([this](const HealthChangeContext& c) { HeroHealthChanged(c); });
}

bool CascadingSaluteEntity::CanTrigger() const
{
    if (!m_Description)
        return false;
    // With a Cooldown of 90 and a salvo at 100 s, the next is possible just after 190 s, not at
    // 190 exactly. The starting value of -90 cancels the cooldown, so the first salvo only needs a
    // clock above 0.
    return engine::Time::TimeSinceLevelLoad() - (m_LastTimeTrigger + m_Description->Cooldown) > 0.0;
}

engine::Vec2 CascadingSaluteEntity::AttackPoint() const
{
    const engine::Vec2 origin = m_Spider ? m_Spider->Position() : engine::Vec2{};
    return {origin.x - 1.0f, origin.y};
}

float CascadingSaluteEntity::GetDamage(engine::Vec2 range, const TalentParameterTag* tag) const
{
    const float low = range.x < range.y ? range.x : range.y;
    const float high = range.x < range.y ? range.y : range.x;
    // Low and high are sorted above, so (20, 10) with a draw of 0.25 gives 12.5 before the talent
    // is applied.
    const float v = low + static_cast<float>(engine::Random::Global().NextDouble()) * (high - low);
    return ApplyParameter(tag, v);
}

void CascadingSaluteEntity::HeroHealthChanged(const HealthChangeContext& context)
{
    if (context.Delta >= 0.0f || !m_Spider || !m_Description)
        return;
    const HealthEntity& hull = m_Spider->HealthInternal();
    // Written as a negation so that a NaN range is turned away as well as zero or a negative one,
    // ahead of the divisions.
    if (!(hull.Delta() > 0.0f))
        return; // a hull without a range has no share to cross
    const float shareNow = hull.Current() / hull.Delta();
    // Delta is negative for a hit, so subtracting it restores the earlier value. With a range of
    // 200, a hit of -30 that leaves 40 goes from 0.35 to 0.2 and crosses 0.25; the next hit starts
    // below and does nothing.
    const float shareBefore = (hull.Current() - context.Delta) / hull.Delta();
    if (m_Description->HealthThreshold > shareNow && m_Description->HealthThreshold < shareBefore)
        TryLaunch();
}

void CascadingSaluteEntity::TryLaunch()
{
    // CanTrigger is false without a description, which is why the lines below can use it
    // unchecked. A crossing refused here is not remembered.
    if (!CanTrigger() || m_IsLocked)
        return;
    AdvancedAudioManager::Play(m_Description->FlyBomb);
    if (m_Description->AttackAction)
        m_Description->AttackAction->Handle(*this, this, std::span<const float>());
    m_LastTimeTrigger = engine::Time::TimeSinceLevelLoad();
}

void CascadingSaluteEntity::Dispose()
{
    m_HullConnection = {};
    m_UnlockConnection = {};
    // The unlocked flag lives on the description and not in this object, so it has to be cleared
    // there.
    if (m_Description)
        m_Description->SetIsUnlocked(false);
}

} // namespace durnhold
