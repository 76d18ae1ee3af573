#pragma once
// The screen sizes the options window offers: those of the list that the display supports, in the display's
// order.
#include <vector>

#include "game/core/data/BalanceObject.h"
#include "game/screens/settings/PureResolution.h"

namespace durnhold {

class ResolutionsModel final : public BalanceObject {
public:
    DURN_ASSET(ResolutionsModel)

    std::vector<PureResolution> Resolutions;

    // The listed sizes the display supports, in the display's order, each once.
    std::vector<PureResolution> AvailableResolutions() const;
    // What an authoring reset fills the list with: the display's 16:9 sizes, in its order.
    static std::vector<PureResolution> DisplayWideResolutions();

    template <class V>
    void Describe(V& v)
    {
        v("Resolutions", Resolutions);
    }
};

} // namespace durnhold
