#pragma once
// The Spider's input: its up and down every frame, docking, the hero getting in and out, the shop.
#include "engine/core/Event.h"

namespace durnhold {

class ISpiderInput {
public:
    virtual ~ISpiderInput() = default;
    virtual engine::Event<float>& OnSpiderInput() = 0;
    virtual engine::Event<>& OnDocking() = 0;
    virtual engine::Event<>& OnUndocking() = 0;
    virtual engine::Event<>& OnPlayerDeattaching() = 0;
    virtual engine::Event<>& OnPlayerAttaching() = 0;
    virtual engine::Event<>& OnShopOpening() = 0;
};

} // namespace durnhold
