#pragma once
// The gameplay input dispatcher as tutorial steps drive it: the named locks, the lock families that keep one
// taught set of inputs, and the pause owner the clock recognises as the tutorial's.
#include <string>
#include <string_view>
#include <vector>

namespace durnhold {

class ITutorialInput {
public:
    virtual ~ITutorialInput() = default;

    virtual void LockAllExcept(const std::vector<std::string>* keyNames) = 0;
    virtual void UnlockAll() = 0;
    virtual void LockByName(std::string_view inputName) = 0;
    virtual void UnlockByName(std::string_view inputName) = 0;
    virtual void DeatachLockToggle(bool isLocked) = 0;
    virtual void LockAllExceptDocking() = 0;
    virtual void UnlockAllExceptDocking() = 0;
    virtual void LockAllExceptQuitFromSpider() = 0;
    virtual void UnlockAllExceptQuitFromSpider() = 0;
    virtual void LockAllExceptConstruction() = 0;
    virtual void UnlockAllExceptConstruction() = 0;
    virtual void LockAllExceptRocket() = 0;
    virtual void UnlockAllExceptRocket() = 0;
    virtual void LockAllExceptTurretSwitch() = 0;
    virtual void UnlockAllExceptTurretSwitch() = 0;
    // The owner under which tutorial steps pause the clock: the dispatcher itself.
    virtual const void* PauseOwner() const = 0;
};

} // namespace durnhold
