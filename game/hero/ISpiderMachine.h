#pragma once
// The Spider service as the hero service reaches it: what the machine is doing, where it stands, its
// docking notice, and the machine itself for the abilities that work with it (they include the Spider's
// floor directly). The Spider service implements it.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/porting/mobile/SpiderStatus.h"

namespace durnhold {

class SpiderEntity;

class ISpiderMachine {
public:
    virtual ~ISpiderMachine() = default;
    virtual SpiderStatus Status() const = 0;
    // (0, 0) while there is no machine.
    virtual engine::Vec2 Position() const = 0;
    virtual engine::Event<>& OnDockingCompleted() = 0;
    // Handed to the abilities that depend on the machine.
    virtual SpiderEntity* Machine() = 0;
};

} // namespace durnhold
