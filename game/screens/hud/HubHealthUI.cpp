#include "game/screens/hud/HubHealthUI.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/screens/hud/BarGrowth.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

void HubHealthUI::Inject(SpiderEntity* spider)
{
    Spider_ = spider;
    WorldEntityOnChangeGameZone();
}

void HubHealthUI::WorldEntityOnChangeGameZone()
{
    if (Spider_)
        Bind(Spider_->HealthInternal());
}

void HubHealthUI::Bind(HealthEntity& hull)
{
    m_Changed = hull.OnChanged.AddScoped([this](const HealthChangeContext&) { OnHubHealthChanged(); });
    m_Death = hull.OnDeath.AddScoped([this](const HealthChangeContext&) { OnHubHealthChanged(); });
    m_MaxChanged = hull.OnUpdateMaxHp.AddScoped([this] { OnUpdateMaxHealth(); });
    m_LastMax = hull.Max();
    m_LastApplied = m_LastMax;
    m_Current = &hull;
    OnHubHealthChanged();
}

void HubHealthUI::OnHubHealthChanged()
{
    engine::ui::Slider* slider = ProgressSlider.Get(Owner(), true);
    if (!slider || !m_Current)
        return;
    slider->SetValueWithoutNotify(m_Current->Max() > 0.0f ? m_Current->Current() / m_Current->Max() : 0.0f);
}

void HubHealthUI::OnUpdateMaxHealth()
{
    if (!m_Current)
        return;
    const float max = m_Current->Max();
    // Measured against the maximum at binding; a maximum no larger than the last one the bar grew for (the
    // same maximum told twice, or a fall) leaves the bar alone, and so does a bar bound at 0.
    if (!(m_LastMax > 0.0f) || !(max > m_LastApplied)) {
        OnHubHealthChanged();
        return;
    }
    const float ratio = max / m_LastMax;
    if (ratio - 1.0f < 0.01f) {
        OnHubHealthChanged();
        return;
    }
    m_LastApplied = max;
    engine::ui::RectTransform* background = BackGroundFilling.Get(Owner());
    engine::ui::RectTransform* fill = FillingProgressImage.Get(Owner());
    if (background && fill)
        GrowBar(*background, *fill, Multiplier * ratio);
    OnHubHealthChanged();
}

void HubHealthUI::OnDestroyed()
{
    m_Changed.Disconnect();
    m_Death.Disconnect();
    m_MaxChanged.Disconnect();
}

} // namespace durnhold
