#pragma once
// Moving through and choosing in a store.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace durnhold {

class IStoreInput {
public:
    virtual ~IStoreInput() = default;
    virtual engine::Event<engine::Vec2>& OnMoveInput() = 0;
    virtual engine::Event<>& OnChoose() = 0;
};

} // namespace durnhold
