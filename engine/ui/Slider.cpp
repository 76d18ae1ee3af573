/*
 * Holds a clamped value, moves it on a press and shows it through the anchors of two other
 * rectangles. Presses and range changes go through SetValue, which clamps, compares and notifies.
 * OnUpdate copies the normalised value to the fill and handle, so a value set without notification
 * shows as well.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool Slider::IsInteractable() const
{
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::StateOf(Owner()).interactable;
}

void Slider::SetRange(float minValue, float maxValue)
{
    // Accepts the bounds in either order. A value of 8 under a new range of 0 to 5 becomes 5 and
    // notifies; one that still fits stays silent.
    m_MinValue = std::min(minValue, maxValue);
    m_MaxValue = std::max(minValue, maxValue);
    SetValue(m_Value);
}

float Slider::Clamp(float value) const
{
    // NaN would pass through std::clamp and, being unequal to itself, count as a change each time.
    if (std::isnan(value))
        return m_MinValue;
    // Describe writes the bounds directly, in whatever order the data has, and std::clamp requires
    // low before high.
    const float lo = std::min(m_MinValue, m_MaxValue);
    const float hi = std::max(m_MinValue, m_MaxValue);
    return std::clamp(value, lo, hi);
}

void Slider::SetValue(float value)
{
    const float clamped = Clamp(value);
    if (clamped == m_Value)
        return;
    // Stored before notifying, so handlers read the new value and setting it again returns early.
    m_Value = clamped;
    OnValueChanged.Raise(m_Value);
    PersistentCall::InvokeAll(m_Calls, Owner(), "OnValueChanged");
}

float Slider::NormalizedValue() const
{
    const float span = m_MaxValue - m_MinValue;
    return span > 0.0f ? (m_Value - m_MinValue) / span : 0.0f;
}

void Slider::OnPointerDown(const PointerEventData& event)
{
    if (!IsInteractable())
        return;
    const auto* rect = Owner().GetComponent<RectTransform>();
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    if (!rect || !canvas || !rect->IsPlaced())
        return;
    const Rect r = rect->GetRect();
    if (r.width <= 0.0f)
        return;
    const Vec2 at = canvas->ScreenToCanvas(event.position);
    // With the left edge at 100 and a width of 200, a press at 150 gives 0.25, which is 2.5 in a
    // range of 0 to 10.
    const float t = std::clamp((at.x - r.x) / r.width, 0.0f, 1.0f);
    SetValue(m_MinValue + t * (m_MaxValue - m_MinValue));
}

void Slider::OnUpdate()
{
    auto follow = [this](const std::string& path, Ref<RectTransform>& cached) -> RectTransform* {
        if (path.empty())
            return nullptr;
        // Looks the path up only while the cached reference is empty, so a target that appears
        // later is still found.
        if (!cached)
            if (SceneObject* o = PersistentCall::Resolve(Owner(), path))
                cached = o->GetComponent<RectTransform>();
        return cached.Get();
    };
    const float t = NormalizedValue();
    if (RectTransform* fill = follow(FillRect, m_Fill))
        fill->AnchorMax.x = t;
    // Both anchors move together, so the handle keeps its width while the fill stretches.
    if (RectTransform* handle = follow(HandleRect, m_Handle))
        handle->AnchorMin.x = handle->AnchorMax.x = t;
}

} // namespace engine::ui
