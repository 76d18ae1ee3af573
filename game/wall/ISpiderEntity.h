#pragma once
// The Spider machine as the wall knows it: the notice that the machine stands docked. The Spider's run
// service implements it.
#include "engine/core/Event.h"

namespace durnhold {

class ISpiderEntity {
public:
    virtual ~ISpiderEntity() = default;
    // Raised when the dock animation has finished and the machine stands docked.
    virtual engine::Event<>& OnDockingCompleted() = 0;
};

} // namespace durnhold
