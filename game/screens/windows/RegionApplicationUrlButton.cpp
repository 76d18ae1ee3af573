/*
 * Translates the term at the moment of the click, so the current language decides the address, and
 * leaves the https check to OpenFor.
 */
#include "game/screens/windows/RegionApplicationUrlButton.h"

#include "game/screens/windows/ApplicationUrlButton.h"
#include "game/ui/localization/Localization.h"

namespace durnhold {

void RegionApplicationUrlButton::OnButtonClickInternal()
{
    ApplicationUrlButton::OpenFor(*this, Localization::GetTranslation(RegionUrlKey.Term()));
}

} // namespace durnhold
