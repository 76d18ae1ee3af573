/*
 * Opens the window when the base class reports its key; a null Spider counts as not alive, so
 * nothing opens then.
 */
#include "game/screens/windows/OpenWindowIsNotEndGame.h"

#include "game/screens/windows/SpiderAlive.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void OpenWindowIsNotEndGame::OnGetKeyDown()
{
    if (WindowAsset_ && IsSpiderAlive(Spider))
        WindowsAggregator::SetWindow(WindowAsset_->ID(), IsNeedCloseWindow);
}

} // namespace durnhold
