#pragma once
// A value between a minimum and a maximum. Setting it clamps it into the range and, when it changes, raises
// OnValueChanged and the wired calls. A range whose bounds are equal holds only that one value.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/PersistentCall.h"

namespace engine::ui {

class RectTransform;

class Slider : public Component, public assets::Describable, public IPointerDownHandler {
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

    // Paths from the slider to the rectangles that show its value: the fill's right edge and the handle's
    // anchors follow the normalised value. Empty: none.
    std::string FillRect;
    std::string HandleRect;
    // A press on the slider moves the value to that point along its width, while it is interactable.
    void OnPointerDown(const PointerEventData& event) override;

    template <class V>
    void Describe(V& v)
    {
        v("Interactable", m_Interactable);
        v("MinValue", m_MinValue);
        v("MaxValue", m_MaxValue);
        v("Value", m_Value);
        v("OnValueChanged", m_Calls);
        v("FillRect", FillRect);
        v("HandleRect", HandleRect);
    }

protected:
    void OnUpdate() override;

private:
    float Clamp(float value) const;

    bool m_Interactable = true;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    float m_Value = 0.0f;
    std::vector<PersistentCall> m_Calls;
    Ref<RectTransform> m_Fill, m_Handle;
};

} // namespace engine::ui
