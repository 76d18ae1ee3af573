/*
 * Finds its window through GetWindow and has the aggregator close it by id; without one a click
 * does nothing.
 */
#include "game/ui/windows/components/CloseWindowButton.h"

#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void CloseWindowButton::OnButtonClickInternal()
{
    if (Window* w = GetWindow())
        WindowsAggregator::CloseWindow(w->ID());
}

} // namespace durnhold
