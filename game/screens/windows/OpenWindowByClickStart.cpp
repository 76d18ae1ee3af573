/*
 * Turns the Start action into a window request. OnEnabled only subscribes; OnGetKeyDown tests the
 * conditions at the moment of the press.
 */
#include "game/screens/windows/OpenWindowByClickStart.h"

#include "game/input/interfaces/INavigationInput.h"
#include "game/screens/windows/SpiderAlive.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void OpenWindowByClickStart::OnEnabled()
{
    if (NavigationInput)
        m_Start = NavigationInput->OnStart().AddScoped([this] { OnGetKeyDown(); });
}

void OpenWindowByClickStart::OnGetKeyDown()
{
    // IsSpiderAlive is false for a null Spider or one without health, so nothing opens then.
    if (WindowAsset_ && HasFocus() && IsSpiderAlive(Spider))
        WindowsAggregator::SetWindow(WindowAsset_->ID(), IsNeedCloseWindow);
}

} // namespace durnhold
