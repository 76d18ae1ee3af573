#pragma once
// A receiver whose button the highest-priority groups press on the third action action.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/gamepad/GamepadReceiver.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"

namespace durnhold {

class GamepadReceiverConfirm3rdPressButton final : public GamepadReceiver, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(GamepadReceiverConfirm3rdPressButton)

    std::string pressedOnConfirm3rd; // path to the button's object; empty: this object

    std::vector<GamepadReceiver*>* RecieverList() override
    {
        GamepadSelectableGroup* group = Group();
        return group ? &group->confirm3rdRecievers : nullptr;
    }

    template <class V>
    void Describe(V& v)
    {
        v("pressedOnConfirm3rd", pressedOnConfirm3rd);
    }

protected:
    const std::string& ButtonPath() const override { return pressedOnConfirm3rd; }
};

} // namespace durnhold
