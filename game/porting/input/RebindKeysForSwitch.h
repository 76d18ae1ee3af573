#pragma once
// Switch pads have their face buttons the other way round: under the Switch mode every action's south and east,
// and west and north, pad buttons trade places through binding overrides, and back under any other mode. The
// "Cancel" action tells which way a set of actions is bound now.
namespace engine::input {
class IInputActionCollection;
}

namespace durnhold {

class RebindKeysForSwitch {
public:
    // Swaps when the mode is the Switch one and "Cancel" has no "<Gamepad>/buttonSouth" binding, or when it is
    // another mode and it has one; otherwise leaves the actions alone. A set without "Cancel" is left alone.
    static void RebindIfNecessary(engine::input::IInputActionCollection& input, bool isSwitchController);
};

} // namespace durnhold
