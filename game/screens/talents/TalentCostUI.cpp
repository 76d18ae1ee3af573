/*
 * Shows a talent's price on a fixed set of line components and takes it from the wallet. Init
 * binds the talent and fills the lines; the later calls work on that talent. Affordability is
 * worked out anew on each call, so UpdateAvalability has to be called again after the wallet
 * changes.
 */
#include "game/screens/talents/TalentCostUI.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/log/Log.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/screens/wallet/PlayerWalletResourceUI.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace durnhold {

bool TalentCostUI::IsFree()
{
    const CheatsSettings* cheats = ShortAccess::Cheats();
    return cheats && cheats->CheatFreeForSale();
}

// Null for an index past the list as well as for a path that resolves to nothing, so callers check
// the result.
PlayerWalletResourceUI* TalentCostUI::Line(size_t index)
{
    return index < WalletResources.size() ? ResolveComponent<PlayerWalletResourceUI>(Owner(), WalletResources[index]) : nullptr;
}

void TalentCostUI::Init(const TalentDescription* talent)
{
    Talent = talent;
    if (!talent)
        return;
    Owner().SetActive(true);
    // A price with more resources than lines is logged and not filled in; zero lines in use keeps
    // UpdateAvalability from colouring any.
    if (talent->Cost.size() > WalletResources.size()) {
        Log::e(TooManyResources);
        m_LinesInUse = 0;
        return;
    }
    m_LinesInUse = talent->Cost.size();
    for (size_t k = 0; k < WalletResources.size(); ++k) {
        PlayerWalletResourceUI* line = Line(k);
        if (!line)
            continue;
        line->Owner().SetActive(k < m_LinesInUse);
        if (k >= m_LinesInUse)
            continue;
        const ResouceData& cost = talent->Cost[k];
        line->SetIcon(cost.Resource ? cost.Resource->WalletResourceSprite : nullptr);
        line->UpdateAmount(cost.Value);
    }
    UpdateAvalability(true);
}

bool TalentCostUI::CanBuyTalent() const
{
    if (IsFree())
        return true;
    if (!Talent)
        return false;
    // Every resource must be covered, and an amount equal to the cost is enough. Without a wallet
    // any listed cost is unpayable, while an empty price passes.
    for (const ResouceData& cost : Talent->Cost)
        if (!Wallet || (*Wallet)[cost.Resource ? cost.Resource->ResourceTag : nullptr] < cost.Value)
            return false;
    return true;
}

void TalentCostUI::UpdateAvalability(bool additionCondition)
{
    if (!Talent)
        return;
    // The caller's condition can only forbid: true still needs a wallet that can pay. One colour
    // goes to all lines, even if a single resource is short.
    const engine::Color c = additionCondition && CanBuyTalent() ? AvailableColor : UnavailableColor;
    for (size_t k = 0; k < m_LinesInUse; ++k)
        if (PlayerWalletResourceUI* line = Line(k))
            if (engine::ui::Label* amount = line->AmountText())
                amount->color = c;
}

// Does not check the balance itself: 3 held against a cost of 5 would pass -2 to the wallet, so
// CanBuyTalent has to be asked first. The panel is hidden even when nothing was charged.
void TalentCostUI::Pay()
{
    if (!IsFree() && Talent && Wallet)
        for (const ResouceData& cost : Talent->Cost) {
            const ResourceTag* tag = cost.Resource ? cost.Resource->ResourceTag : nullptr;
            Wallet->Set(tag, (*Wallet)[tag] - cost.Value);
        }
    Owner().SetActive(false);
}

} // namespace durnhold
