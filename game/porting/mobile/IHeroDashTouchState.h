#pragma once
// What the hero dash button reads of the dash ability every frame; the ability implements it, puts itself
// into the button's slot when it is unlocked and takes itself out when it is disposed.

namespace durnhold {

class IHeroDashTouchState {
public:
    virtual ~IHeroDashTouchState() = default;
    virtual bool HasHero() const = 0;   // the ability is bound to the hero
    virtual bool IsActive() const = 0;  // a dash is running
    virtual bool CanBeUsed() const = 0; // the cooldown is over
};

} // namespace durnhold
