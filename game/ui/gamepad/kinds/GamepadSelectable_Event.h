#pragma once
// An element that raises a designer-wired event instead of a button's click: on confirm, or on the highlight
// with clickButtonOnSelect.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/ui/PersistentCall.h"
#include "game/ui/gamepad/GamepadSelectable.h"

namespace durnhold {

class GamepadSelectable_Event final : public GamepadSelectable {
public:
    DURN_DESCRIBABLE(GamepadSelectable_Event)

    std::vector<engine::ui::PersistentCall> myEvent;
    bool clickButtonOnSelect = false;

    void SetSelected(bool selected, bool selectedViaMouse) override
    {
        GamepadSelectable::SetSelected(selected, selectedViaMouse);
        if (selected && clickButtonOnSelect)
            engine::ui::PersistentCall::InvokeAll(myEvent, Owner(), "myEvent");
    }
    void Confirm() override
    {
        GamepadSelectable::Confirm();
        if (!clickButtonOnSelect)
            engine::ui::PersistentCall::InvokeAll(myEvent, Owner(), "myEvent");
    }

    template <class V>
    void Describe(V& v)
    {
        DescribeSelectable(v);
        v("myEvent", myEvent);
        v("clickButtonOnSelect", clickButtonOnSelect);
    }
};

} // namespace durnhold
