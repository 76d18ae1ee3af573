#pragma once
// An element the gamepad can highlight and press.

namespace durnhold {

class IGamepadSelectable {
public:
    virtual ~IGamepadSelectable() = default;
    virtual void SetSelected(bool isSelected, bool selectedViaMouse) = 0;
    virtual void Confirm() = 0;
};

} // namespace durnhold
