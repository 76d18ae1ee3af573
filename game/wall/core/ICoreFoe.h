#pragma once
// What the core asks of the enemy roster when it fires: every enemy removed and no new one made. The roster
// implements it; the wall knows the enemies only through this.
namespace durnhold {

class ICoreFoe {
public:
    virtual ~ICoreFoe() = default;
    virtual void CleanUp(bool isSilent, bool isForce) = 0;
    virtual bool CanSpawning() const = 0;
    virtual void SetCanSpawning(bool canSpawning) = 0;
};

} // namespace durnhold
