/*
 * Hands the asset's id to the aggregator; without an asset Close does nothing.
 */
#include "game/ui/windows/components/CloseWindow.h"

#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void CloseWindow::Close()
{
    if (window)
        WindowsAggregator::CloseWindow(window->ID());
}

} // namespace durnhold
