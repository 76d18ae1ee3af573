#pragma once
// One row of a talent branch: its icons as laid out in the template; column x of the data is icon x - 1.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace durnhold {

class TalentDescription;
class TalentIconUI;

class TalentTierUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TalentTierUI)

    std::vector<std::string> Icons; // paths of the row's icons

    // False, with an error line naming the talent, for a column outside the row.
    bool SetTalent(TalentDescription* talent, int iconNumber, bool isBought, std::function<void(TalentIconUI&)> onTalentSelectedCallback);
    void ShowPath(engine::Vec2Int talentPosFrom, engine::Vec2Int talentPosTo);
    void TryUpdateAvailability(const TalentDescription* talent);
    bool HasTalentIcon(const TalentIconUI* icon);
    const std::vector<engine::Ref<TalentIconUI>>& ReadOnlyIcons();
    TalentIconUI* IconAt(int column); // 1-based

    template <class V>
    void Describe(V& v)
    {
        v("Icons", Icons);
    }

private:
    std::vector<engine::Ref<TalentIconUI>> m_Icons;
    bool m_Resolved = false;
};

} // namespace durnhold
