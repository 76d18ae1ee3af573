/*
 * Tests the statistic's current value, read through the controller, as the comparator's left
 * operand.
 */
#include "game/core/achievements/StatCondition.h"

#include "game/core/achievements/SdkController.h"

namespace durnhold {

bool StatCondition::IsCompleted(SdkController& sdk) const { return Comparator.IsMet(sdk.StatGetInternal(Stat)); }

} // namespace durnhold
