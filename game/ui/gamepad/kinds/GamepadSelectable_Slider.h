#pragma once
// An element that wraps a slider (the first active one on its object or below it): sideways moves step it by
// a twentieth of its range after snapping it onto that grid, and stop at either end. Confirm does nothing.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "game/ui/gamepad/GamepadSelectable.h"

namespace durnhold {

class GamepadSelectable_Slider final : public GamepadSelectable {
public:
    DURN_DESCRIBABLE(GamepadSelectable_Slider)

    static constexpr float Steps = 20.0f;

    engine::ui::Slider* mySlider() const { return m_Slider.Get(); }
    bool IsChangedTroughHorizontalMoves() const override { return true; }
    void HorizontalSelectionShift(float move) override;
    void Confirm() override {}

    // The value one step gives, from a value in [min, max]. A range of one value takes no step.
    static float Step(float value, float min, float max, float move);

    template <class V>
    void Describe(V& v)
    {
        DescribeSelectable(v);
    }

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    engine::Ref<engine::ui::Slider> m_Slider;
};

} // namespace durnhold
