#pragma once
// The base settings of every part that talents upgrade: the hero's tools and relic gadgets, every turret and
// the Spider. It names the part's branch of the talent tree and the talents that reach the part. The unlock
// flag lives on the shared asset, so every holder sees one value for the run; it is not designer data.
#include <vector>

#include "game/core/data/BalanceObject.h"
#include "game/hero/talents/BranchDescription.h"
#include "game/hero/talents/TalentDescription.h"

namespace durnhold {

class AbilityDescription : public BalanceObject {
public:
    DURN_ASSET(AbilityDescription)

    BranchDescription* TalentBranch = nullptr;  // opened by the relic that unlocks the part
    std::vector<TalentDescription*> Talents;    // only these talents reach the part

    // Whether the part has been unlocked in this run; false when the asset is loaded.
    virtual bool IsUnlocked() const { return m_IsUnlocked; }
    virtual void SetIsUnlocked(bool isUnlocked) { m_IsUnlocked = isUnlocked; }

    template <class V>
    void Describe(V& v)
    {
        v("TalentBranch", TalentBranch);
        v("Talents", Talents);
    }

private:
    bool m_IsUnlocked = false;
};

} // namespace durnhold
