#pragma once
// An element that wraps a text field: its highlight activates the field for typing and holds its group still
// (no moves, no confirms) until it is deselected or confirmed.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/InputField.h"
#include "game/ui/gamepad/GamepadSelectable.h"

namespace durnhold {

class GamepadSelectable_InputField final : public GamepadSelectable {
public:
    DURN_DESCRIBABLE(GamepadSelectable_InputField)

    std::string inputField; // path to the field's object; empty: this object

    engine::ui::InputField* InputField() const;
    void SetSelected(bool selected, bool selectedViaMouse) override;
    void Confirm() override;

    template <class V>
    void Describe(V& v)
    {
        DescribeSelectable(v);
        v("inputField", inputField);
    }

protected:
    void OnEnabled() override;
};

} // namespace durnhold
