/*
 * Remembers the fitter's mode at start and swaps between it and the narrow mode on request.
 * OnStarted must come before the first switch, or going back to wide would set the default None.
 */
#include "game/screens/mobile/NarrowScreenRatioFitter.h"

#include "engine/core/SceneObject.h"

namespace durnhold {

void ChangeAspectRatioFitterOnResolutionNarrowerThan16To9::OnStarted()
{
    if (auto* fitter = Owner().GetComponent<engine::ui::AspectRatioFitter>())
        m_StartMode = fitter->Mode;
}

void ChangeAspectRatioFitterOnResolutionNarrowerThan16To9::SwitchToResolutionNarrowerThan16To9()
{
    if (auto* fitter = Owner().GetComponent<engine::ui::AspectRatioFitter>())
        fitter->Mode = aspectMode;
}

void ChangeAspectRatioFitterOnResolutionNarrowerThan16To9::SwitchToResolutionEqualOrWiderThan16To9()
{
    if (auto* fitter = Owner().GetComponent<engine::ui::AspectRatioFitter>())
        fitter->Mode = m_StartMode;
}

} // namespace durnhold
