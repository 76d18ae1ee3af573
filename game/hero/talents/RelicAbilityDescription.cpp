/*
 * Stores the flag before raising OnUnlock, so listeners that ask IsUnlocked() already see true.
 */
#include "game/hero/talents/RelicAbilityDescription.h"

namespace durnhold {

void RelicAbilityDescription::SetIsUnlocked(bool isUnlocked)
{
    Unlock = isUnlocked;
    if (isUnlocked)
        OnUnlock.Raise();
}

} // namespace durnhold
