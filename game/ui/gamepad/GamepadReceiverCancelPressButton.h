#pragma once
// A receiver whose button the highest-priority groups press on the cancel action.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/gamepad/GamepadReceiver.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"

namespace durnhold {

class GamepadReceiverCancelPressButton final : public GamepadReceiver, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(GamepadReceiverCancelPressButton)

    std::string pressedOnCancel; // path to the button's object; empty: this object

    std::vector<GamepadReceiver*>* RecieverList() override
    {
        GamepadSelectableGroup* group = Group();
        return group ? &group->cancelRecievers : nullptr;
    }

    template <class V>
    void Describe(V& v)
    {
        v("pressedOnCancel", pressedOnCancel);
    }

protected:
    const std::string& ButtonPath() const override { return pressedOnCancel; }
};

} // namespace durnhold
