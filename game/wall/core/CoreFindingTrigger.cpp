/*
 * Supplies the one step of its own that the milestone needs: setting the flag on the profile it is
 * handed.
 */
#include "game/wall/core/CoreFindingTrigger.h"

#include "game/core/profile/ProfileEntity.h"

namespace durnhold {

void CoreFindingTrigger::Mark(ProfileEntity& profile) { profile.IsCoreFind = true; }

} // namespace durnhold
