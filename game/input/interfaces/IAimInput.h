#pragma once
// Aiming and the two aim presses (the drill's primary, the vacuum's alternative).
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace durnhold {

class IAimInput {
public:
    virtual ~IAimInput() = default;
    virtual engine::Event<engine::Vec2>& OnAimInput() = 0;
    virtual engine::Event<>& OnPrimaryPush() = 0;
    virtual engine::Event<>& OnPrimaryRelease() = 0;
    virtual engine::Event<>& OnAlternativePush() = 0;
    virtual engine::Event<>& OnAlternativeRelease() = 0;
};

} // namespace durnhold
