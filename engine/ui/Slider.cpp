#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

bool Slider::IsInteractable() const
{
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::StateOf(Owner()).interactable;
}

void Slider::SetRange(float minValue, float maxValue)
{
    m_MinValue = std::min(minValue, maxValue);
    m_MaxValue = std::max(minValue, maxValue);
    SetValue(m_Value);
}

float Slider::Clamp(float value) const
{
    if (std::isnan(value))
        return m_MinValue;
    const float lo = std::min(m_MinValue, m_MaxValue);
    const float hi = std::max(m_MinValue, m_MaxValue);
    return std::clamp(value, lo, hi);
}

void Slider::SetValue(float value)
{
    const float clamped = Clamp(value);
    if (clamped == m_Value)
        return;
    m_Value = clamped;
    OnValueChanged.Raise(m_Value);
    PersistentCall::InvokeAll(m_Calls, Owner(), "OnValueChanged");
}

float Slider::NormalizedValue() const
{
    const float span = m_MaxValue - m_MinValue;
    return span > 0.0f ? (m_Value - m_MinValue) / span : 0.0f;
}

} // namespace engine::ui
