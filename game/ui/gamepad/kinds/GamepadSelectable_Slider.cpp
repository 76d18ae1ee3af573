/*
 * Moves a slider along a grid of Steps equal parts of its range. HorizontalSelectionShift reads
 * the value and bounds, lets Step compute the result without touching the slider, and writes it
 * back.
 */
#include "game/ui/gamepad/kinds/GamepadSelectable_Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"

namespace durnhold {

void GamepadSelectable_Slider::OnCreated() { m_Slider = Owner().GetComponentInChildren<engine::ui::Slider>(false); }

void GamepadSelectable_Slider::OnEnabled()
{
    // A slider that was not found at creation gets a second lookup here.
    if (!m_Slider)
        m_Slider = Owner().GetComponentInChildren<engine::ui::Slider>(false);
    if (!m_Slider)
        ReportMissing("GamepadSelectable_Slider", "slider");
    GamepadSelectable::OnEnabled();
}

float GamepadSelectable_Slider::Step(float value, float min, float max, float move)
{
    const float span = max - min;
    if (!(span > 0.0f))
        return value; // equal bounds hold one value: no step, and no division by a zero span
    // With bounds 0 and 10 and value 3.3, t is 6.6 and n is 7: a positive move gives 8/20, so 4,
    // and any other move, zero included, gives 6/20, so 3. The clamp holds the ends: from n = 20 a
    // step up gives 21/20, cut to 1.
    const float t = (value - min) / span * Steps;
    const float n = std::nearbyint(t); // halves go to the even step
    const float f = std::clamp(move > 0.0f ? n / Steps + 1.0f / Steps : n / Steps - 1.0f / Steps, 0.0f, 1.0f);
    return min + f * span;
}

void GamepadSelectable_Slider::HorizontalSelectionShift(float move)
{
    engine::ui::Slider* slider = m_Slider.Get();
    if (!slider)
        return;
    if (!(slider->MaxValue() > slider->MinValue()))
        return;
    slider->SetValue(Step(slider->Value(), slider->MinValue(), slider->MaxValue(), move));
}

} // namespace durnhold
