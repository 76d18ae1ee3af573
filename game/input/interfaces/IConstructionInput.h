#pragma once
// Opening and closing the construction window.
#include "engine/core/Event.h"

namespace durnhold {

class IConstructionInput {
public:
    virtual ~IConstructionInput() = default;
    virtual engine::Event<>& OnBuild() = 0;
    virtual engine::Event<>& OnBuildClose() = 0;
};

} // namespace durnhold
