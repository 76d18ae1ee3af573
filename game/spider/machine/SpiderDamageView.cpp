/*
 * Shows or hides damage objects as the hull's health changes. Init connects to the health once;
 * change notices lead to Refresh, and death hides everything.
 */
#include "game/spider/machine/SpiderDamageView.h"

#include "engine/core/SceneObject.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

void SpiderDamageView::OnStarted() { SetAll(false); }

void SpiderDamageView::OnDestroyed()
{
    m_Changed.Disconnect();
    m_Death.Disconnect();
    m_Health = nullptr;
}

void SpiderDamageView::Init(HealthEntity& health)
{
    if (m_Health)
        return;
    m_Health = &health;
    m_Changed = health.OnChanged.AddScoped([this](const HealthChangeContext&) { Refresh(); });
    // At 0 health Refresh would show each effect with a threshold above 0, so death needs its own
    // handler.
    m_Death = health.OnDeath.AddScoped([this](const HealthChangeContext&) { SetAll(false); });
}

void SpiderDamageView::Refresh()
{
    if (!m_Health)
        return;
    const float max = m_Health->Max();
    // Health 30 of 120 gives 25 percent: an effect at 50 shows, one at exactly 25 does not.
    const float percent = max > 0.0f ? m_Health->Current() / max * 100.0f : 0.0f;
    // An object listed under several effects ends up as the last of them sets it.
    for (const DamagableEffect& effect : DamageEffects)
        for (const std::string& path : effect.DamageWorkObjects)
            if (engine::SceneObject* object = Owner().FindChild(path))
                object->SetActive(max > 0.0f && effect.Health > percent);
}

void SpiderDamageView::SetAll(bool shown)
{
    for (const DamagableEffect& effect : DamageEffects)
        for (const std::string& path : effect.DamageWorkObjects)
            if (engine::SceneObject* object = Owner().FindChild(path))
                object->SetActive(shown);
}

} // namespace durnhold
