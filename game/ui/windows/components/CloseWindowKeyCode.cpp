/*
 * Finds its window through GetWindow and has the aggregator close it by id, if there is one.
 */
#include "game/ui/windows/components/CloseWindowKeyCode.h"

#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void CloseWindowKeyCode::OnGetKeyDown()
{
    if (Window* w = GetWindow())
        WindowsAggregator::CloseWindow(w->ID());
}

} // namespace durnhold
