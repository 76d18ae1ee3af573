/*
 * Passes the target's id and the close flag to the aggregator on a click; without an asset it does
 * nothing.
 */
#include "game/ui/windows/components/OpenWindowButton.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void OpenWindowButton::OnStarted()
{
    // Compares the asset's name, not its id.
    if (windowAsset && windowAsset->AssetName() == "QuitWindow")
        OwnerScene().Destroy(Owner());
}

void OpenWindowButton::OnButtonClickInternal()
{
    if (windowAsset)
        WindowsAggregator::SetWindow(windowAsset->ID(), isClosePrevWindow);
}

} // namespace durnhold
