#pragma once
// What the touch buttons read of the Spider service every frame; the Spider service implements it and puts
// itself into the buttons' slots when it makes the machine.
#include "game/porting/mobile/SpiderStatus.h"

namespace durnhold {

class ISpiderTouchState {
public:
    virtual ~ISpiderTouchState() = default;
    virtual bool IsPlayerAttached() const = 0;         // the hero rides the Spider
    virtual SpiderStatus Status() const = 0;
    virtual bool IsDash() const = 0;                   // a Spider dash is running
    virtual bool IsCanChangingAttachingState() const = 0; // docking or attaching may start now
};

} // namespace durnhold
