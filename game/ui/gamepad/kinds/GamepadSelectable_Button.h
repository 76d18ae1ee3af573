#pragma once
// An element that wraps a button: selectable while the button is interactable; confirm clicks it, or, with
// clickButtonOnSelect, the highlight itself clicks it. The button is the first one on its object or below it,
// inactive ones included, found when it is created.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/ui/gamepad/GamepadSelectable.h"

namespace durnhold {

class GamepadSelectable_Button : public GamepadSelectable {
public:
    DURN_DESCRIBABLE(GamepadSelectable_Button)

    bool clickButtonOnSelect = false;

    engine::ui::Button* myButton() const { return m_Button.Get(); }

    bool IsSelectable() const override;
    void SetSelected(bool selected, bool selectedViaMouse) override;
    void Confirm() override;

    template <class V>
    void Describe(V& v)
    {
        DescribeButton(v);
    }

protected:
    template <class V>
    void DescribeButton(V& v)
    {
        DescribeSelectable(v);
        v("clickButtonOnSelect", clickButtonOnSelect);
    }

    void OnCreated() override;
    void OnEnabled() override;

private:
    engine::Ref<engine::ui::Button> m_Button;
};

} // namespace durnhold
