/*
 * Keeps a slider in step with one health. Init stores the health, subscribes to its three events
 * and draws once; after that each event leads back to Show, which reads the health afresh instead
 * of using the record's numbers.
 */
#include "game/units/health/HealthBarView.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/units/health/HealthEntity.h"

namespace durnhold {

engine::ui::Slider* HealthBarView::HealthSlider() const
{
    engine::SceneObject* object = HealthSliderPath.empty() ? &Owner() : Owner().FindChild(HealthSliderPath);
    return object ? object->GetComponent<engine::ui::Slider>() : nullptr;
}

void HealthBarView::Init(HealthEntity& healthEntity)
{
    m_HealthEntity = &healthEntity;
    m_Changed = healthEntity.OnChanged.AddScoped([this](const HealthChangeContext& c) { Refresh(&c); });
    m_Death = healthEntity.OnDeath.AddScoped([this](const HealthChangeContext& c) { Refresh(&c); });
    // A resurrection carries no record: it is always about the bound health.
    m_Resurrection = healthEntity.OnResurrection.AddScoped([this](const HealthChangeContext*) { Show(); });
    Show();
}

void HealthBarView::Refresh(const HealthChangeContext* context)
{
    // The record counts only if its victim still leads to the bound health. The refill inside
    // Resurrect names no victim and is dropped here, so the bar catches up through OnResurrection,
    // raised right after it.
    HealthEntity* bound = m_HealthEntity.Get();
    if (!bound || !context || !context->Victim || context->Victim->Health() != bound)
        return;
    Show();
}

void HealthBarView::Show()
{
    HealthEntity* bound = m_HealthEntity.Get();
    engine::ui::Slider* slider = HealthSlider();
    if (!bound || !slider)
        return;
    // The range goes first, so that the value is set against the current maximum; the slider's own
    // minimum is kept.
    slider->SetRange(slider->MinValue(), bound->Max());
    slider->SetValue(bound->Current());
}

} // namespace durnhold
