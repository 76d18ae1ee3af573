/*
 * Keeps a list of sizes from the model and one staged size, and moves the staged size along that
 * list on arrow clicks. Build fills the list and binds the arrows; each click finds the staged
 * size by value and passes its neighbour to SetStagedResolution, which stores, reports and shows
 * it. No index is stored, so the list may be rebuilt without leaving a stale position.
 */
#include "game/screens/settings/OptionsResolutionSwitcher.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/screens/ScreenRefs.h"
#include "game/screens/settings/ResolutionsModel.h"

namespace durnhold {

void OptionsResolutionSwitcher::Build()
{
    // Build can run again on a live object, and a new list of one size or none must leave the
    // arrows unbound.
    m_Left.Disconnect();
    m_Right.Disconnect();
    Resolutions = ResolutionsModelAsset ? ResolutionsModelAsset->AvailableResolutions() : std::vector<PureResolution>{};
    // The model returns each size once, so removing a single 0 x 0 entry is enough.
    const auto zero = std::find(Resolutions.begin(), Resolutions.end(), PureResolution{});
    if (zero != Resolutions.end())
        Resolutions.erase(zero);
    // With a single size there is nothing to step to.
    if (Resolutions.size() <= 1)
        return;
    if (auto* left = ResolveComponent<engine::ui::Button>(Owner(), LeftButton))
        m_Left = left->OnClick.AddScoped([this] { SwitchResolutionToPrev(); });
    if (auto* right = ResolveComponent<engine::ui::Button>(Owner(), RightButton))
        m_Right = right->OnClick.AddScoped([this] { SwitchResolutionToNext(); });
}

void OptionsResolutionSwitcher::OnDestroyed()
{
    m_Left.Disconnect();
    m_Right.Disconnect();
}

void OptionsResolutionSwitcher::SetStagedResolution(const PureResolution& resolution)
{
    // Stored before the event is raised, so a listener that reads StagedResolution already sees
    // the new size.
    InternalStagedResolution = resolution;
    onValueChanged.Raise(resolution);
    if (auto* label = ResolveComponent<engine::ui::Label>(Owner(), Text))
        label->SetText(fmt::format("{0}x{1}", resolution.Width, resolution.Height));
}

int OptionsResolutionSwitcher::IndexOfStaged() const
{
    const auto it = std::find(Resolutions.begin(), Resolutions.end(), InternalStagedResolution);
    return it == Resolutions.end() ? -1 : static_cast<int>(it - Resolutions.begin());
}

void OptionsResolutionSwitcher::SwitchResolutionToNext()
{
    if (Resolutions.empty())
        return;
    // With three sizes, index 2 gives 3 and wraps to 0; an unlisted size gives -1 and also lands
    // on 0.
    const int next = IndexOfStaged() + 1;
    SetStagedResolution(Resolutions[next == static_cast<int>(Resolutions.size()) ? 0 : static_cast<size_t>(next)]);
}

void OptionsResolutionSwitcher::SwitchResolutionToPrev()
{
    if (Resolutions.empty())
        return;
    int i = IndexOfStaged();
    // From the first entry, or from a size the list does not hold, the step goes to the last entry.
    if (i <= 0)
        i = static_cast<int>(Resolutions.size());
    SetStagedResolution(Resolutions[static_cast<size_t>(i - 1)]);
}

} // namespace durnhold
