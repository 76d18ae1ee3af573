#pragma once
// The Spider service as the wall's services hear it: when the machine has finished docking at a cave
// entrance. The Spider service implements it.
#include "engine/core/Event.h"

namespace durnhold {

class ISpiderDocking {
public:
    virtual ~ISpiderDocking() = default;
    // Raised when the dock animation has finished and the machine stands docked.
    virtual engine::Event<>& OnDockingCompleted() = 0;
};

} // namespace durnhold
