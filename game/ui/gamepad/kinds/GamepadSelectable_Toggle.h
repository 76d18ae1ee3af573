#pragma once
// An element that wraps a toggle (the object a path names; empty: its own): selectable while the toggle is
// interactable; confirm flips it; sideways moves stay on it and change nothing.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/gamepad/GamepadSelectable.h"

namespace engine::ui {
class Toggle;
}

namespace durnhold {

class GamepadSelectable_Toggle final : public GamepadSelectable {
public:
    DURN_DESCRIBABLE(GamepadSelectable_Toggle)

    std::string toggle; // path to the toggle's object; empty: this object

    engine::ui::Toggle* Toggle() const;
    bool IsSelectable() const override;
    bool IsChangedTroughHorizontalMoves() const override { return true; }
    void HorizontalSelectionShift(float) override {}
    void Confirm() override;

    template <class V>
    void Describe(V& v)
    {
        DescribeSelectable(v);
        v("toggle", toggle);
    }

protected:
    void OnEnabled() override;
};

} // namespace durnhold
