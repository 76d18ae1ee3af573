#pragma once
// A one-time hub conversation guarded by a condition on the profile's lasting progress.
#include <vector>

#include "game/worldgen/settings/StoryLocationDescription.h"

namespace durnhold {

class IDialogPrediction {
public:
    virtual ~IDialogPrediction() = default;
    // The condition holds and the profile has not read the conversation yet.
    virtual bool IsStartPrediction() const = 0;
    virtual const std::vector<StoryLocationDescription::Dialog>& Dialog() const = 0;
    // Marks the conversation read, once.
    virtual void SetDirty() = 0;
};

} // namespace durnhold
