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
    // Swaps when the mode is the Switch one and the set does not use the Switch layout, or when it is another
    // mode and it does; otherwise leaves the actions alone. A set without "Cancel" is left alone.
    static void RebindIfNecessary(engine::input::IInputActionCollection& actions, bool isSwitchController);
    // Some binding of "Cancel" is on the south face button now.
    static bool IsUsingSwitchLayout(const engine::input::IInputActionCollection& actions);
    // Each face-button binding of every action moves to its partner button. Which way a binding moves is
    // decided from its path as it was before this swap, and only that binding of its own action moves, so an
    // action bound to both south and east ends with the two swapped, and equal names in two maps both move.
    static void Rebind(engine::input::IInputActionCollection& actions);
};

} // namespace durnhold
