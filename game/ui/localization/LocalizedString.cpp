/*
 * Looks the term up on each call and answers with FallbackText when it is empty.
 */
#include "game/ui/localization/LocalizedString.h"

#include "game/ui/localization/Localization.h"

namespace durnhold {

std::string LocalizedString::GetTranslation() const { return m_Term.empty() ? FallbackText : Localization::GetTranslation(m_Term); }

} // namespace durnhold
