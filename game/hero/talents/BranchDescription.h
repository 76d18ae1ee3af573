#pragma once
// One branch of the talent tree: its tab and the talents on it with their places.
#include <vector>

#include "engine/render/Sprite.h"
#include "game/core/data/BalanceObject.h"
#include "game/hero/talents/TalentData.h"
#include "game/ui/localization/LocalizedString.h"

namespace durnhold {

class BranchDescription : public BalanceObject {
public:
    DURN_ASSET(BranchDescription)

    bool Status = false;                  // open from the start of every run
    engine::Sprite* BranchIcon = nullptr; // shown by the tree window and the relic popup
    LocalizedString BranchName;           // the tab's title
    std::vector<TalentData> Talents;

    // Whether an entry of the branch holds the talent (a missing entry's talent matches none).
    bool Contains(const TalentDescription* talent) const;

    template <class V>
    void Describe(V& v)
    {
        v("Status", Status);
        v("BranchIcon", BranchIcon);
        v("BranchName", BranchName);
        v("Talents", Talents);
    }
};

} // namespace durnhold
