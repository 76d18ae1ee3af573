/*
 * Finds a talent's entry by pointer; the result points into the branch's own Talents vector, so it
 * stops being valid when that vector is changed.
 */
#include "game/hero/talents/TalentTreeDescription.h"

#include "game/core/log/Log.h"

namespace durnhold {

const TalentData* TalentTreeDescription::GetTalentData(const TalentDescription* talent) const
{
    for (const BranchDescription* branch : Branches) {
        if (!branch)
            continue;
        for (const TalentData& entry : branch->Talents)
            if (entry.Talent == talent)
                return &entry;
    }
    Log::e("Has no " + (talent ? talent->AssetName() : std::string()) + " into Talent Tree");
    return nullptr;
}

} // namespace durnhold
