/*
 * Answers branch membership with a linear walk that compares talent pointers, not names or
 * contents.
 */
#include "game/hero/talents/BranchDescription.h"

#include <algorithm>

namespace durnhold {

bool BranchDescription::Contains(const TalentDescription* talent) const
{
    return std::any_of(Talents.begin(), Talents.end(), [talent](const TalentData& entry) { return entry.Talent == talent; });
}

} // namespace durnhold
