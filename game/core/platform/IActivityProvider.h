#pragma once
// A platform's activities (a console's "start a run" shortcut): raised with the activity's text id.
#include <string>

#include "engine/core/Event.h"

namespace durnhold {

using ActivityDelegate = engine::Event<const std::string&>;

class IActivityProvider {
public:
    virtual ~IActivityProvider() = default;
    ActivityDelegate OnActivityTriggered;
};

} // namespace durnhold
