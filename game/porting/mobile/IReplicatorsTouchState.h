#pragma once
// What the construction button reads of the replicators ability every frame; the ability implements it and
// puts itself into the button's slot when it is injected.

namespace durnhold {

class IReplicatorsTouchState {
public:
    virtual ~IReplicatorsTouchState() = default;
    virtual bool CanBuild() const = 0;
    virtual bool IsWindowOpened() const = 0; // the construction window is open
    virtual bool IsLocked() const = 0;
};

} // namespace durnhold
