/*
 * Builds one icon slot per relic at creation, then routes ability shots and, for a lone icon,
 * D-pad presses to those slots. Slot positions match Relics, so an input number can be turned into
 * an icon without a search. The injected services must be set before OnCreated, which reads them
 * once to subscribe.
 */
#include "game/screens/abilities/AbilitiesHolder.h"

#include "engine/templates/Template.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/input/interfaces/IShopAbilityInput.h"
#include "game/screens/abilities/AbilityIconUI.h"
#include "game/spider/shop/ShopRelicElement.h"

namespace durnhold {

void AbilitiesHolder::OnCreated()
{
    if (Input)
        m_Shot = Input->OnAbilityShot().AddScoped([this](int ability) { OnAbilityShot(ability); });
    AbilityIconUI_.reserve(std::max<size_t>(AbilitiesCount, Relics.size()));
    engine::SceneObject* panel = Panel.Path.empty() ? &Owner() : Panel.Get(Owner());
    for (const ShopRelicElement* relic : Relics) {
        AbilityIconUI* icon = nullptr;
        // Tier 0 means not owned; such a relic, or a missing dependency, leaves the slot empty.
        if (relic && relic->CurrentTier > 0 && Prefab && PrefabsFactory && panel) {
            icon = PrefabsFactory->Instantiate<AbilityIconUI>(*Prefab, panel);
            if (icon) {
                const ShopAbilityRelic* first = relic->Tiers.empty() ? nullptr : relic->Tiers.front();
                icon->Init(relic->Id(), first ? first->Name.Term() : std::string(), relic->DescriptionTerm.Term(),
                           relic->EnableRelicSprite, relic->DisableRelicSprite, relic->InputKey);
                ++m_AbilityCount;
            }
        }
        // Empty slots are stored too: with tiers 0, 2, 0 the one icon sits in slot 1 and input 2
        // still finds it.
        AbilityIconUI_.emplace_back(icon);
    }
    if (engine::SceneObject* prompts = PromptImagesPanel.Get(Owner()))
        prompts->SetActive(m_AbilityCount > 1);
    if (m_AbilityCount == 1 && NavigationInput)
        m_DPad = NavigationInput->OnSelectDPad().AddScoped([this](engine::Vec2) {
            // The lone icon need not be in slot 0, so the first filled slot is taken.
            for (const auto& icon : AbilityIconUI_)
                if (AbilityIconUI* i = icon.Get()) {
                    i->Select();
                    return;
                }
        });
}

AbilityIconUI* AbilitiesHolder::Icon(size_t relic) const
{
    return relic < AbilityIconUI_.size() ? AbilityIconUI_[relic].Get() : nullptr;
}

bool AbilitiesHolder::IsPopupActive()
{
    for (const auto& icon : AbilityIconUI_)
        if (AbilityIconUI* i = icon.Get(); i && i->IsSelected())
            return true;
    return false;
}

void AbilitiesHolder::OnAbilityShot(int ability)
{
    // Only an input inside the relics list reaches an icon.
    if (ability < 1 || static_cast<size_t>(ability) > Relics.size())
        return;
    // Inputs count from 1 and slots from 0. The tier is read again at each shot.
    const ShopRelicElement* relic = Relics[static_cast<size_t>(ability - 1)];
    if (!relic || relic->CurrentTier <= 0)
        return;
    if (AbilityIconUI* icon = Icon(static_cast<size_t>(ability - 1)))
        icon->Activate();
}

// Disconnecting matters because both handlers capture this.
void AbilitiesHolder::OnDestroyed()
{
    AbilityIconUI_.clear();
    m_Shot.Disconnect();
    m_DPad.Disconnect();
}

} // namespace durnhold
