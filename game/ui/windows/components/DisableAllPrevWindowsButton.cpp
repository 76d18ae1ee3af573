/*
 * Forwards the click to the aggregator; which window holds the button plays no part here.
 */
#include "game/ui/windows/components/DisableAllPrevWindowsButton.h"

#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void DisableAllPrevWindowsButton::OnButtonClickInternal() { WindowsAggregator::DisableAllPrevWindows(); }

} // namespace durnhold
