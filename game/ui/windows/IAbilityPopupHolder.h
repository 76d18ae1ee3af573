#pragma once
// A window part that shows ability popups (the in-game ability bar), as the tutorial asks whether one is up.
namespace durnhold {

class IAbilityPopupHolder {
public:
    virtual ~IAbilityPopupHolder() = default;
    // The popup of at least one of its icons is showing.
    virtual bool IsPopupActive() = 0;
};

} // namespace durnhold
