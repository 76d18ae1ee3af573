/*
 * Creates and enables a private set of debug actions at start and disables it before release.
 */
#include "game/screens/cheats/TriggerPerformanceOverlay.h"

#include "game/screens/cheats/DebuggingInput.h"

namespace durnhold {

// Defaulted here because the unique_ptr member needs DebuggingInput's full type, which the header
// only forward-declares.
TriggerPerformanceOverlay::TriggerPerformanceOverlay() = default;
TriggerPerformanceOverlay::~TriggerPerformanceOverlay() = default;

void TriggerPerformanceOverlay::OnStarted()
{
    _debuggingInput = std::make_unique<DebuggingInput>();
    _debuggingInput->Enable();
}

void TriggerPerformanceOverlay::OnDestroyed()
{
    if (_debuggingInput)
        _debuggingInput->Disable();
    _debuggingInput.reset();
}

} // namespace durnhold
