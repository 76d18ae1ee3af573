#pragma once
// The Spider's status as the input widgets read it: the current one and a notice on each change. The Spider
// service implements it; widgets below the Spider's floor depend on this and nothing else of it.
#include "engine/core/Event.h"
#include "game/porting/mobile/SpiderStatus.h"

namespace durnhold {

class ISpiderStatusSource {
public:
    virtual ~ISpiderStatusSource() = default;
    virtual SpiderStatus CurrentStatus() const = 0;
    virtual engine::Event<SpiderStatus>& OnChangeStatus() = 0;
};

} // namespace durnhold
