#pragma once
// Picking up and dropping what the hero drags.
#include "engine/core/Event.h"

namespace durnhold {

class ITakingInput {
public:
    virtual ~ITakingInput() = default;
    virtual engine::Event<>& OnTake() = 0;
    virtual engine::Event<>& OnDrop() = 0;
};

} // namespace durnhold
