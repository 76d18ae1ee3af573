/*
 * Supplies the end-of-game flag as the milestone that the base trigger writes.
 */
#include "game/wall/core/EndgameTrigger.h"

#include "game/core/profile/ProfileEntity.h"

namespace durnhold {

void EndgameTrigger::Mark(ProfileEntity& profile) { profile.IsEndGame = true; }

} // namespace durnhold
