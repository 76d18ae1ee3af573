#pragma once
// One of the hero's abilities as the hero service holds it. The end-game sequence locks them all; each
// ability says whether it honours the lock.
namespace durnhold {

class IPlayerAbility {
public:
    virtual ~IPlayerAbility() = default;
    virtual bool IsLocked() const = 0;
    virtual void SetIsLocked(bool isLocked) = 0;
};

} // namespace durnhold
