#pragma once
// The relic-granted abilities by number (0: the hero dash).
#include "engine/core/Event.h"

namespace durnhold {

class IRelicInput {
public:
    virtual ~IRelicInput() = default;
    virtual engine::Event<int>& OnRelicInput() = 0;
};

} // namespace durnhold
