/*
 * Forwards the call to the aggregator and keeps no state of its own.
 */
#include "game/ui/windows/components/DisableAllPrevWindows.h"

#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void DisableAllPrevWindows::Disable() { WindowsAggregator::DisableAllPrevWindows(); }

} // namespace durnhold
