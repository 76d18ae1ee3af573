#pragma once
// An element with a pair of arrow buttons: sideways moves click the right one (positive) or the left one;
// selectable only while both are interactable.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/gamepad/GamepadSelectable.h"

namespace engine::ui {
class Button;
}

namespace durnhold {

class GamepadSelectable_ChoiceWheel final : public GamepadSelectable {
public:
    DURN_DESCRIBABLE(GamepadSelectable_ChoiceWheel)

    std::string rotateLeft; // paths to the buttons' objects
    std::string rotateRight;

    bool IsSelectable() const override;
    bool IsChangedTroughHorizontalMoves() const override { return true; }
    void HorizontalSelectionShift(float valueChange) override;

    template <class V>
    void Describe(V& v)
    {
        DescribeSelectable(v);
        v("rotateLeft", rotateLeft);
        v("rotateRight", rotateRight);
    }

private:
    engine::ui::Button* ButtonAt(const std::string& path) const;
};

} // namespace durnhold
