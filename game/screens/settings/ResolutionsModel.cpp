/*
 * Matches sizes against the display modes the engine reports, either to narrow the authored list
 * or to produce a fresh one.
 */
#include "game/screens/settings/ResolutionsModel.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace durnhold {

std::vector<PureResolution> ResolutionsModel::AvailableResolutions() const
{
    std::vector<PureResolution> result;
    // Modes form the outer loop so the result takes their order; the search of the result drops a
    // size that several modes share.
    for (const engine::DisplayMode& mode : engine::Screen::DisplayModes())
        for (const PureResolution& r : Resolutions)
            if (r.Width == mode.width && r.Height == mode.height && std::find(result.begin(), result.end(), r) == result.end())
                result.push_back(r);
    return result;
}

std::vector<PureResolution> ResolutionsModel::DisplayWideResolutions()
{
    std::vector<PureResolution> result;
    for (const engine::DisplayMode& mode : engine::Screen::DisplayModes()) {
        const PureResolution r{mode.width, mode.height};
        // Unlike above, a size reported by several modes is added each time.
        if (r.IsFitRatio(PureResolution::DefaultAspectRatio))
            result.push_back(r);
    }
    return result;
}

} // namespace durnhold
