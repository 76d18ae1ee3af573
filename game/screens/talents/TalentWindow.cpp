/*
 * Builds the branch columns each time the window is enabled and removes them when it is disabled.
 * Tab presses go through ChangeTab, which starts the SwitchTab routine; m_CurrentTab, the index of
 * the middle column in view, changes only when that slide ends. Icon presses arrive in
 * OnTalentSelected, which selects a new icon and calls TryBuy for one already selected. Two flags
 * hold input back: m_CanSwitchTab blocks tabs just after opening, and m_IsTabSwitching blocks
 * tabs, selection and purchases during a slide.
 */
#include "game/screens/talents/TalentWindow.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/hero/talents/BranchDescription.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/porting/mobile/ChangeLayoutOfSkillsForMobile.h"
#include "game/porting/mobile/TouchControls.h"
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/screens/talents/TalentBranchUI.h"
#include "game/screens/talents/TalentDescriptionUI.h"
#include "game/screens/talents/TalentIconUI.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"

namespace durnhold {

void TalentWindow::OnCreated() { gamepadSelectableGroup = Owner().GetComponentInChildren<GamepadSelectableGroup>(true); }

TalentIconUI* TalentWindow::SelectedTalentIcon() const { return m_Selected.Get(); }

TalentBranchUI* TalentWindow::Branch(size_t index) const { return index < Branches.size() ? Branches[index].Get() : nullptr; }

void TalentWindow::Create()
{
    m_CanSwitchTab = false;
    engine::ui::RectTransform* content = ContentParent.Get(Owner());
    if (Injector && Factory && BranchPrefab && content) {
        for (BranchDescription* description : Injector->Branches()) {
            if (!description)
                continue;
            TalentBranchUI* branch = Factory->Instantiate<TalentBranchUI>(*BranchPrefab, &content->Owner());
            if (!branch)
                continue;
            branch->Init(*description, *Injector, [this](TalentIconUI& icon) { OnTalentSelected(icon); });
            // The connection is stored so that OnDisabled can drop it before the branch is
            // destroyed.
            m_BranchTabs.push_back(branch->OnSwitchTabClick.AddScoped([this](int direction) { ChangeTab(direction); }));
            // Skipped descriptions leave no gap, so an index into Branches need not match one into
            // Injector->Branches().
            Branches.emplace_back(branch);
        }
    }
    UpdateTabButtonTips();
    if (Owner().ActiveInHierarchy())
        engine::async::Scheduler::Main().Start(*this, Unlock());
    if (NavigationInput) {
        m_TabNext = NavigationInput->OnTabNext().AddScoped([this] { NextTab(); });
        m_TabPrev = NavigationInput->OnTabPrev().AddScoped([this] { PrevTab(); });
    }
    // The resource and the amount are ignored: a change of either kind refreshes the icons of all
    // branches.
    if (PlayerWallet)
        m_Wallet = PlayerWallet->OnResourceChanged.AddScoped([this](const ResourceTag*, int) {
            for (const auto& b : Branches)
                if (TalentBranchUI* branch = b.Get())
                    branch->UpdateBranchIcons();
        });
    if (GamepadSelectableGroup* group = gamepadSelectableGroup.Get())
        group->SetSelectedGroup();
}

engine::async::Routine TalentWindow::Unlock()
{
    // The window pauses the game: the lock runs on real time.
    const double until = engine::Time::RealTime() + UnlockSeconds;
    while (engine::Time::RealTime() < until - engine::async::Scheduler::TimeSlack)
        co_await engine::async::NextFrame{};
    m_CanSwitchTab = true;
}

void TalentWindow::UpdateTabButtonTips()
{
    const int columns = static_cast<int>(Branches.size());
    for (const auto& b : Branches)
        if (TalentBranchUI* branch = b.Get())
            branch->UpdateTabTip(false, false);
    // A tip shows only where a switch can still go. With 5 columns, tab 1 puts one on column 2 and
    // none on the left, while tab 3 puts one on column 2 and none on the right.
    if (m_CurrentTab < columns - 2)
        if (TalentBranchUI* branch = Branch(static_cast<size_t>(m_CurrentTab + 1)))
            branch->UpdateTabTip(false, true);
    if (m_CurrentTab > 1)
        if (TalentBranchUI* branch = Branch(static_cast<size_t>(m_CurrentTab - 1)))
            branch->UpdateTabTip(true, false);
    // Leaves on the current column and its two neighbours: at tab 2 of 5 columns, 1 to 3 stay on
    // and 0 and 4 go off.
    for (int i = 0; i < columns; ++i)
        if (TalentBranchUI* branch = Branch(static_cast<size_t>(i)))
            branch->EnableTiers(i >= m_CurrentTab - 1 && i <= m_CurrentTab + 1);
    // Undoes the true set in ChangeTab; without this call at the end of a slide the group would go
    // on ignoring new selections.
    if (GamepadSelectableGroup* group = gamepadSelectableGroup.Get())
        group->SetIgnoreNewSelections(false);
}

void TalentWindow::ChangeTab(int direction)
{
    const int columns = static_cast<int>(Branches.size());
    // Up to three columns are all in view, so there is nothing to switch. The check also keeps the
    // upper bound below at 2 or more, as std::clamp needs a lower bound no greater than the upper.
    if (!m_CanSwitchTab || m_IsTabSwitching || columns <= BranchesCollumnMax)
        return;
    // The ends are left out so that the current tab has a column on both sides: with 5 columns it
    // runs from 1 to 3, and a next press at 3 gives 3 again and returns.
    const int newTab = std::clamp(m_CurrentTab + direction, 1, columns - 2);
    if (newTab == m_CurrentTab)
        return;
    for (const auto& b : Branches)
        if (TalentBranchUI* branch = b.Get()) {
            branch->UpdateTabTip(false, false);
            // Columns that were out of view have their tiers off and must show while they slide
            // in; UpdateTabButtonTips turns the distant ones off afterwards.
            branch->EnableTiers(true);
        }
    AdvancedAudioManager::Play(SwitchTabSound);
    if (GamepadSelectableGroup* group = gamepadSelectableGroup.Get())
        group->SetIgnoreNewSelections(true);
    engine::ui::RectTransform* content = ContentParent.Get(Owner());
    const float from = content ? content->AnchoredPosition.x : 0.0f;
    // Set before the routine starts, so that another press cannot begin a second slide from a
    // half-moved position.
    m_IsTabSwitching = true;
    // Going to the next tab moves the content left: from 0 with direction 1 and a width of 420,
    // the target is -420.
    engine::async::Scheduler::Main().Start(*this, SwitchTab(newTab, from, from - TabWidth * static_cast<float>(direction)));
}

engine::async::Routine TalentWindow::SwitchTab(int newTab, float from, float to)
{
    // A time of zero or less skips the loop, and with it the division by that time, and the
    // content jumps straight to the target.
    if (TabChangeTime > 0.0f) {
        for (float p = 0.0f; p < 1.0f; p += engine::Time::UnscaledDeltaTime() / TabChangeTime) {
            if (engine::ui::RectTransform* content = ContentParent.Get(Owner()))
                content->AnchoredPosition.x = from + (to - from) * engine::Clamp01(TabChangeCurve.Evaluate(p));
            co_await engine::async::NextFrame{};
        }
    }
    // The loop stops once p reaches 1 without drawing that step, so the exact end position is set
    // here, whatever the curve returned last.
    if (engine::ui::RectTransform* content = ContentParent.Get(Owner()))
        content->AnchoredPosition.x = to;
    m_IsTabSwitching = false;
    // Must be set before UpdateTabButtonTips, which works out tips and tiers from it.
    m_CurrentTab = newTab;
    UpdateTabButtonTips();
}

void TalentWindow::OnTalentSelected(TalentIconUI& icon)
{
    if (m_IsTabSwitching)
        return;
    int column = -1;
    for (size_t i = 0; i < Branches.size(); ++i)
        if (TalentBranchUI* branch = Branches[i].Get(); branch && branch->HasTalent(&icon))
            column = static_cast<int>(i);
    // An icon found in no branch leaves column at -1. As m_CurrentTab is never below 1, -1 is
    // always under the lower limit and the press is refused.
    if (column < m_CurrentTab - 1 || column > m_CurrentTab + 1)
        return;
    TalentIconUI* selected = m_Selected.Get();
    if (selected && selected != &icon)
        selected->Deselect();
    if (selected != &icon) {
        icon.Select();
        AdvancedAudioManager::PlayButtonUI(true);
    } else if (!TryBuy()) {
        AdvancedAudioManager::PlayButtonUI(false);
    }
    m_Selected = &icon;
    if (TalentDescriptionUI* description = DescriptionUI.Get(Owner()))
        description->UpdateText(icon.Talent());
}

bool TalentWindow::TryBuy()
{
    TalentIconUI* icon = m_Selected.Get();
    TalentDescription* talent = icon ? icon->Talent() : nullptr;
    // The talent check comes first because it also covers a missing icon, which the later
    // conditions use.
    if (!talent || m_IsTabSwitching || icon->IsBought() || !Injector || !Injector->IsTalentAvailable(*talent) || !icon->CanPurchase())
        return false;
    AdvancedAudioManager::Play(BuySound);
    // The icon pays and is marked as bought before the injector is told, so whatever SetTalent
    // sets off finds it already marked.
    icon->Buy();
    Injector->SetTalent(*talent);
    Log::i("Talent " + talent->AssetName() + " bought");
    return true;
}

void TalentWindow::Deselect()
{
    if (TalentIconUI* icon = m_Selected.Get())
        icon->Deselect();
    m_Selected.Reset();
    if (TalentDescriptionUI* description = DescriptionUI.Get(Owner()))
        description->SetActive(false);
}

void TalentWindow::OnDisabled()
{
    ChangeLayoutOfSkillsForMobile::Active = true;
    TouchControls::Active = true;
    m_CanSwitchTab = false;
    // Closing can cut a slide short before it clears this flag; left at true, it would block tabs
    // and icon presses at the next opening.
    m_IsTabSwitching = false;
    // Comes before the branches are destroyed, while the selected icon can still be reached to
    // turn its outline off.
    Deselect();
    m_BranchTabs.clear();
    for (const auto& b : Branches)
        if (TalentBranchUI* branch = b.Get()) {
            branch->CleanUp();
            branch->Owner().OwnerScene().Destroy(branch->Owner());
        }
    // Create appends to this list, so it must be empty before the next opening.
    Branches.clear();
    m_TabNext.Disconnect();
    m_TabPrev.Disconnect();
    m_Wallet.Disconnect();
}

} // namespace durnhold
