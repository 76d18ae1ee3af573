#pragma once
// A receiver whose button the highest-priority groups press on the second action action.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/gamepad/GamepadReceiver.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"

namespace durnhold {

class GamepadReceiverConfirm2ndPressButton final : public GamepadReceiver, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(GamepadReceiverConfirm2ndPressButton)

    std::string pressedOnConfirm2nd; // path to the button's object; empty: this object

    std::vector<GamepadReceiver*>* RecieverList() override
    {
        GamepadSelectableGroup* group = Group();
        return group ? &group->confirm2ndRecievers : nullptr;
    }

    template <class V>
    void Describe(V& v)
    {
        v("pressedOnConfirm2nd", pressedOnConfirm2nd);
    }

protected:
    const std::string& ButtonPath() const override { return pressedOnConfirm2nd; }
};

} // namespace durnhold
