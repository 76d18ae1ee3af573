/*
 * Builds a branch's rows from its talent data, then keeps the icons' availability in step with
 * purchases. Init creates rows on demand, places the visible talents and draws their paths, then
 * subscribes to the injector. Earlier purchases go through the same OnTalentBought handler as
 * later ones. The tab buttons only raise OnSwitchTabClick; switching is left to its listeners.
 */
#include "game/screens/talents/TalentBranchUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/talents/BranchDescription.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/screens/talents/TalentIconUI.h"
#include "game/screens/talents/TalentTierUI.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {

void TalentBranchUI::OnCreated()
{
    if (engine::ui::Button* prev = PrevButton.Get(Owner()))
        m_Prev = prev->OnClick.AddScoped([this] { SwitchTab(-1); });
    if (engine::ui::Button* next = NextButton.Get(Owner()))
        m_Next = next->OnClick.AddScoped([this] { SwitchTab(1); });
}

// Rows count from 1 and the vector from 0: row 1 is Tiers[0]. Row 0, negative rows and rows past
// the end give null.
TalentTierUI* TalentBranchUI::Tier(int row) const
{
    return row >= 1 && row <= static_cast<int>(Tiers.size()) ? Tiers[static_cast<size_t>(row - 1)].Get() : nullptr;
}

// A secret talent stays hidden until the injector has a scheme for it, so Injector must be set
// before this is asked.
bool TalentBranchUI::IsVisible(const TalentDescription* talent) const
{
    return talent && (!talent->IsSecret || (Injector && Injector->HasSchemeForTalent(*talent)));
}

void TalentBranchUI::Init(const BranchDescription& description, TalentInjector& injector,
                          std::function<void(TalentIconUI&)> onTalentSelectedCallback)
{
    // Both outlive this call: the data is copied for later purchase notices, while the injector is
    // held by pointer and must stay alive as long as the branch uses it.
    TalentsData = description.Talents;
    Injector = &injector;
    if (engine::ui::Image* icon = Icon.Get(Owner()))
        icon->SetSprite(description.BranchIcon);
    if (LocalizedCanvasText* name = Name.Get(Owner()))
        name->SetId(description.BranchName.Term());
    engine::SceneObject* parent = TierParent.Path.empty() ? &Owner() : TierParent.Get(Owner());
    std::vector<TalentDescription*> bought;
    for (const TalentData& entry : TalentsData) {
        if (!IsVisible(entry.Talent))
            continue;
        // Row 0 counts as bought when the branch opens and has no row in the window.
        if (entry.Position.y < 1) {
            Log::e("Talent " + entry.Talent->AssetName() + " of branch " + description.AssetName() + ": row "
                   + std::to_string(entry.Position.y) + " is below 1; it is not shown");
            continue;
        }
        const size_t i = static_cast<size_t>(entry.Position.y - 1);
        // Fills every row up to the needed one, which keeps index and row number in step: a first
        // talent in row 3 creates rows 1, 2 and 3. If a row can't be made, the talent is skipped
        // below.
        while (Tiers.size() <= i) {
            TalentTierUI* tier = TalentTierPrefab && Factory && parent ? Factory->Instantiate<TalentTierUI>(*TalentTierPrefab, parent) : nullptr;
            if (!tier)
                break;
            Tiers.emplace_back(tier);
        }
        TalentTierUI* tier = Tier(entry.Position.y);
        if (!tier)
            continue;
        const bool isBought = injector.IsTalentBought(*entry.Talent);
        // Only collected here: a bought talent may unlock one in a row that does not exist yet, so
        // the unlocks are applied after the loop.
        if (isBought)
            bought.push_back(entry.Talent);
        if (!tier->SetTalent(entry.Talent, entry.Position.x, isBought, onTalentSelectedCallback))
            continue;
        // Draws a path only to a visible talent of this branch, so no line leads to a hidden
        // secret one. The break keeps it to one path per unlocked talent.
        for (const TalentDescription* unlocked : entry.Unlocks)
            for (const TalentData& target : TalentsData)
                if (target.Talent == unlocked && IsVisible(target.Talent)) {
                    tier->ShowPath(entry.Position, target.Position);
                    break;
                }
    }
    m_Bought = injector.OnTalentBought.AddScoped([this](TalentDescription& talent) { OnTalentBought(talent); });
    // Calls the handler directly rather than raising the injector's event, so other listeners hear
    // nothing of these old purchases.
    for (TalentDescription* talent : bought)
        OnTalentBought(*talent);
}

// Offers each unlocked talent to every row, since the entry does not say which row holds it. A
// talent that is not in this branch's data changes nothing.
void TalentBranchUI::OnTalentBought(TalentDescription& talent)
{
    for (const TalentData& entry : TalentsData) {
        if (entry.Talent != &talent)
            continue;
        for (const TalentDescription* unlocked : entry.Unlocks)
            for (const auto& t : Tiers)
                if (TalentTierUI* tier = t.Get())
                    tier->TryUpdateAvailability(unlocked);
        return;
    }
}

void TalentBranchUI::UpdateTabTip(bool prevTipState, bool nextTipState)
{
    if (engine::ui::Button* prev = PrevButton.Get(Owner()))
        prev->Owner().SetActive(prevTipState);
    if (engine::ui::Button* next = NextButton.Get(Owner()))
        next->Owner().SetActive(nextTipState);
}

void TalentBranchUI::EnableTiers(bool state)
{
    for (const auto& t : Tiers)
        if (TalentTierUI* tier = t.Get())
            tier->Owner().SetActive(state);
}

void TalentBranchUI::UpdateBranchIcons()
{
    // Icon places without a talent are passed over.
    for (const auto& t : Tiers)
        if (TalentTierUI* tier = t.Get())
            for (const auto& i : tier->ReadOnlyIcons())
                if (TalentIconUI* icon = i.Get(); icon && icon->Talent())
                    icon->UpdateAvailability(true);
}

bool TalentBranchUI::HasTalent(const TalentIconUI* icon)
{
    for (const auto& t : Tiers)
        if (TalentTierUI* tier = t.Get(); tier && tier->HasTalentIcon(icon))
            return true;
    return false;
}

// Cuts the connections whose handlers capture this and drops the listeners of the tab event. It
// may run before destruction, which calls it again.
void TalentBranchUI::CleanUp()
{
    m_Bought.Disconnect();
    m_Prev.Disconnect();
    m_Next.Disconnect();
    OnSwitchTabClick.Clear();
}

} // namespace durnhold
