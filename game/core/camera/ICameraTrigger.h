#pragma once
// A source of camera descriptions: it pushes one when it starts and pops it when it ends.
#include "engine/core/Event.h"

namespace durnhold {

class CameraDescriptionBase;

class ICameraTrigger {
public:
    virtual ~ICameraTrigger() = default;
    virtual engine::Event<CameraDescriptionBase*>& OnTriggerStart() = 0;
    virtual engine::Event<CameraDescriptionBase*>& OnTriggerEnd() = 0;
};

} // namespace durnhold
