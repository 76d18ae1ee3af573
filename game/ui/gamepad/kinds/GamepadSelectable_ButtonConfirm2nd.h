#pragma once
// A sprite-animated button element with a second button that the second action clicks.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_ButtonSpriteAnimation.h"

namespace durnhold {

class GamepadSelectable_ButtonConfirm2nd final : public GamepadSelectable_ButtonSpriteAnimation {
public:
    DURN_DESCRIBABLE(GamepadSelectable_ButtonConfirm2nd)

    std::string Confirm2ndActionButton; // path to the second button's object

    void Confirm2ndAction() override;

    template <class V>
    void Describe(V& v)
    {
        DescribeButton(v);
        v("Confirm2ndActionButton", Confirm2ndActionButton);
    }
};

} // namespace durnhold
