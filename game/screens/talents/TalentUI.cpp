#include "game/screens/talents/TalentUI.h"

#include <algorithm>

#include "game/hero/talents/TalentDescription.h"
#include "game/screens/talents/TalentInjectUI.h"

namespace durnhold {

void TalentUI::Inject(TalentInjectUI* talentInjectUI)
{
    if (!talentInjectUI)
        return;
    // The service outlives the element only in the other direction when the scene ends; the callback checks.
    std::weak_ptr<bool> alive = m_Alive;
    talentInjectUI->Register(EnabledTalent, [this, alive](TalentDescription& talent) {
        if (auto a = alive.lock(); a && *a)
            OnTalent(talent);
    });
}

void TalentUI::OnTalent(TalentDescription& talent)
{
    if (!OptionalParameter) {
        OnSetDescription(talent);
        return;
    }
    const bool named = std::any_of(talent.Params.begin(), talent.Params.end(),
                                   [this](const ParamData& p) { return p.Parameter == OptionalParameter; });
    if (named)
        OnSetDescription(talent);
}

} // namespace durnhold
