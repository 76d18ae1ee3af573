#pragma once
// A value between a minimum and a maximum. Setting it clamps it into the range and, when it changes, raises
// OnValueChanged and the wired calls. A range whose bounds are equal holds only that one value.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PersistentCall.h"

namespace engine::ui {

class Slider : public Component, public assets::Describable {
public:
    DURN_DESCRIBABLE(Slider)

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool IsInteractable() const;

    float MinValue() const { return m_MinValue; }
    float MaxValue() const { return m_MaxValue; }
    void SetRange(float minValue, float maxValue);
    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { m_Value = Clamp(value); }
    // Where the value stands in the range, 0..1; 0 for a range of one value.
    float NormalizedValue() const;

    Event<float> OnValueChanged;

    template <class V>
    void Describe(V& v)
    {
        v("Interactable", m_Interactable);
        v("MinValue", m_MinValue);
        v("MaxValue", m_MaxValue);
        v("Value", m_Value);
        v("OnValueChanged", m_Calls);
    }

private:
    float Clamp(float value) const;

    bool m_Interactable = true;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    float m_Value = 0.0f;
    std::vector<PersistentCall> m_Calls;
};

} // namespace engine::ui
