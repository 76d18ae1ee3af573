#pragma once
// A receiver whose button the highest-priority groups press on the confirm action.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/gamepad/GamepadReceiver.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"

namespace durnhold {

class GamepadReceiverConfirmPressButton final : public GamepadReceiver, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(GamepadReceiverConfirmPressButton)

    std::string pressedOnConfirm; // path to the button's object; empty: this object

    std::vector<GamepadReceiver*>* RecieverList() override
    {
        GamepadSelectableGroup* group = Group();
        return group ? &group->confirmRecievers : nullptr;
    }

    template <class V>
    void Describe(V& v)
    {
        v("pressedOnConfirm", pressedOnConfirm);
    }

protected:
    const std::string& ButtonPath() const override { return pressedOnConfirm; }
};

} // namespace durnhold
