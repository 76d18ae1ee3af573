#pragma once
// A relic lying in the wall (keys are relics too). What each flag grants is the relic code's business.
#include <string>

#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace durnhold {

class DraggingRelicDescription : public DraggingResourceDescription {
public:
    DURN_LOADED_ASSET(DraggingRelicDescription)

    std::string FoundTitle; // localization term of the relic window
    std::string FoundDesc;  // localization term of the relic window
    bool IsOnlyInProfile = false;
    bool IsTurret = false;
    bool IsScheme = false;
    bool IsBluePrint = false;

    template <class V>
    void Describe(V& v)
    {
        DraggingResourceDescription::Describe(v);
        v("FoundTitle", FoundTitle);
        v("FoundDesc", FoundDesc);
        v("IsOnlyInProfile", IsOnlyInProfile);
        v("IsTurret", IsTurret);
        v("IsScheme", IsScheme);
        v("IsBluePrint", IsBluePrint);
    }
};

} // namespace durnhold
