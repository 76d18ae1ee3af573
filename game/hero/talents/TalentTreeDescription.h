#pragma once
// The run's talent tree: its branches in the order the tree window shows them once open.
#include <vector>

#include "game/core/data/BalanceObject.h"
#include "game/hero/talents/BranchDescription.h"

namespace durnhold {

class TalentTreeDescription : public BalanceObject {
public:
    DURN_ASSET(TalentTreeDescription)

    std::vector<BranchDescription*> Branches;

    // The first entry, branches and their entries in order, that holds the talent; none (with an error line)
    // when no branch does.
    const TalentData* GetTalentData(const TalentDescription* talent) const;

    template <class V>
    void Describe(V& v)
    {
        v("Branches", Branches);
    }
};

} // namespace durnhold
