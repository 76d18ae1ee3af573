/*
 * The start and enable hooks share one check, and OnlyStart picks the one that runs it.
 */
#include "game/ui/windows/components/SuchProfileWindowOpen.h"

#include "game/core/profile/ProfileEntityContainer.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void SuchProfileWindowOpen::OnStarted()
{
    if (OnlyStart)
        MoveOnWhenChosen();
}

void SuchProfileWindowOpen::OnEnabled()
{
    if (!OnlyStart)
        MoveOnWhenChosen();
}

void SuchProfileWindowOpen::MoveOnWhenChosen()
{
    // Checked before any window is touched, so a missing container, choice or target leaves them
    // all as they are.
    if (!Container || !Container->ChooseEntity || !NextWindow)
        return;
    WindowsAggregator::DisableAllPrevWindows();
    WindowsAggregator::SetWindow(NextWindow->ID(), IsClosePrev);
}

} // namespace durnhold
