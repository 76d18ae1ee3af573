/*
 * Maps the 1-based columns of one row to icon components and passes calls on to them. The methods
 * reach the icons through ReadOnlyIcons, which resolves the template paths on its first call and
 * keeps the result, so a later change to Icons has no effect.
 */
#include "game/screens/talents/TalentTierUI.h"

#include <fmt/format.h>

#include "game/core/log/Log.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/screens/ScreenRefs.h"
#include "game/screens/talents/TalentIconUI.h"

namespace durnhold {

const std::vector<engine::Ref<TalentIconUI>>& TalentTierUI::ReadOnlyIcons()
{
    if (!m_Resolved) {
        m_Resolved = true;
        m_Icons.reserve(Icons.size());
        // A path that does not resolve still takes its place in the list, so the icons after it
        // keep their columns.
        for (const std::string& path : Icons)
            m_Icons.emplace_back(ResolveComponent<TalentIconUI>(Owner(), path));
    }
    return m_Icons;
}

TalentIconUI* TalentTierUI::IconAt(int column)
{
    const auto& icons = ReadOnlyIcons();
    // In a row of 4, column 1 gives index 0 and column 4 gives index 3, while 0 and 5 give null.
    return column >= 1 && column <= static_cast<int>(icons.size()) ? icons[static_cast<size_t>(column - 1)].Get() : nullptr;
}

bool TalentTierUI::SetTalent(TalentDescription* talent, int iconNumber, bool isBought, std::function<void(TalentIconUI&)> callback)
{
    TalentIconUI* icon = IconAt(iconNumber);
    if (!icon) {
        Log::e(fmt::format("Talent {0}: column {1} lies outside its row of {2} icons; it is not shown",
                           talent ? talent->AssetName() : std::string(), iconNumber, ReadOnlyIcons().size()));
        return false;
    }
    icon->SetTalent(talent, isBought, std::move(callback));
    return true;
}

void TalentTierUI::ShowPath(engine::Vec2Int from, engine::Vec2Int to)
{
    // The icon gets the target as an offset from itself: from {2, 1} to {3, 3} becomes {1, 2}.
    if (TalentIconUI* icon = IconAt(from.x))
        icon->ShowPath({to.x - from.x, to.y - from.y});
}

void TalentTierUI::TryUpdateAvailability(const TalentDescription* talent)
{
    for (const auto& i : ReadOnlyIcons())
        if (TalentIconUI* icon = i.Get(); icon && icon->Talent() == talent)
            icon->UpdateAvailability(true);
}

bool TalentTierUI::HasTalentIcon(const TalentIconUI* icon)
{
    for (const auto& i : ReadOnlyIcons())
        if (i.Get() == icon)
            return true;
    return false;
}

} // namespace durnhold
