#include "game/screens/hud/ShieldHealthUI.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/screens/hud/BarGrowth.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

void ShieldHealthUI::OnStarted()
{
    // A machine whose relics give it no shield has none to show.
    HealthEntity* shield = Spider_ && (Spider_->ShieldHealth > 0.0f || Spider_->Shield().Max() > 0.0f) ? &Spider_->Shield() : nullptr;
    if (shield)
        Watch(*shield);
}

void ShieldHealthUI::Watch(HealthEntity& shieldHealth)
{
    HealthEntity* shield = &shieldHealth;
    m_Changed = shield->OnChanged.AddScoped([this](const HealthChangeContext&) { Refresh(); });
    m_MaxChanged = shield->OnUpdateMaxHp.AddScoped([this] { OnUpdateMaxHp(); });
    m_Death = shield->OnDeath.AddScoped([this](const HealthChangeContext&) { Refresh(); });
    m_Watched = shield;
    Refresh();
}

void ShieldHealthUI::Refresh()
{
    engine::ui::Slider* slider = ProgressSlider.Get(Owner(), true);
    if (!slider || !m_Watched)
        return;
    slider->SetValueWithoutNotify(m_Watched->Max() > 0.0f ? m_Watched->Current() / m_Watched->Max() : 0.0f);
}

void ShieldHealthUI::OnUpdateMaxHp()
{
    if (!m_Watched)
        return;
    const float max = m_Watched->Max();
    const float ratio = max / DefaultShieldMax;
    // The same maximum told again (or a smaller one) grows nothing: only a larger one than the bar last grew
    // for does.
    if (ratio - 1.0f >= 0.01f && max > m_LastApplied) {
        m_LastApplied = max;
        engine::ui::RectTransform* background = BackgroundFilling.Get(Owner());
        engine::ui::RectTransform* fill = ProgressFilling.Get(Owner());
        if (background && fill)
            GrowBar(*background, *fill, Multiplier * ratio);
    }
    Refresh();
}

void ShieldHealthUI::OnDestroyed()
{
    m_Changed.Disconnect();
    m_Death.Disconnect();
    m_MaxChanged.Disconnect();
}

} // namespace durnhold
