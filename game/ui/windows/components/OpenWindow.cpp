/*
 * Hands the asset's id and the close flag to the aggregator; without an asset Open does nothing.
 */
#include "game/ui/windows/components/OpenWindow.h"

#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void OpenWindow::Open()
{
    if (window)
        WindowsAggregator::SetWindow(window->ID(), isClosePrevWindow);
}

} // namespace durnhold
