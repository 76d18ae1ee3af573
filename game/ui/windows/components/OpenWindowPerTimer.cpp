#include "game/ui/windows/components/OpenWindowPerTimer.h"

#include "engine/core/SceneObject.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void OpenWindowPerTimer::OnEnabled() { OpenLater().Forget(); }

engine::async::Task<void> OpenWindowPerTimer::OpenLater()
{
    // A disable does not stop the wait; the window opens only if this control is still shown then.
    co_await engine::async::Delay(SecondsBeforeOpen);
    if (IsActiveAndEnabled() && Owner().ActiveSelf() && Window)
        WindowsAggregator::SetWindow(Window->ID(), IsNeedClosePrev);
}

} // namespace durnhold
