/*
 * Draws one relic's state from its element's CurrentTier and hands purchases to a callback.
 * OnCreated resolves the paths to objects, then Init stores the callback and calls CheckBought for
 * the first drawing. A click runs Buy, which lets the callback decide and draws again only after a
 * success. The card never raises the tier itself, so the callback must do that before it returns
 * true. CheckBought fills in the price and starts UpdatePanels, which clears the panels and picks
 * the right one after PanelDelay. Touch selection goes through the shared s_Cards list, so that
 * selecting one card deselects the others.
 */
#include "game/spider/shop/ShopRelicBehaviour.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/PersistentCall.h"
#include "game/core/log/Log.h"
#include "game/porting/mobile/MobilePlatform.h"
#include "game/spider/shop/ShopAbilityDescriptionPopup.h"
#include "game/ui/gamepad/kinds/GamepadSelectable_ButtonSpriteAnimation.h"
#include "game/ui/mobile/MobileButtons.h"

namespace durnhold {

engine::SceneObject* ShopRelicBehaviour::Find(const std::string& path) const
{
    // An unset path counts as a part the card does not have, and callers treat the null as nothing
    // to do.
    if (path.empty())
        return nullptr;
    return engine::ui::PersistentCall::Resolve(Owner(), path);
}

void ShopRelicBehaviour::SetActive(const std::string& path, bool active) const
{
    if (engine::SceneObject* object = Find(path))
        object->SetActive(active);
}

void ShopRelicBehaviour::OnCreated()
{
    // The relic's asset stays loaded for the whole process (the registry keeps every asset), so its tier
    // survives scene changes.
    engine::SceneObject* button = Find(BuyButton);
    m_BuyButton = button ? button->GetComponent<engine::ui::Button>() : nullptr;
    if (engine::ui::Button* buy = m_BuyButton.Get())
        m_BuyClick = buy->OnClick.AddScoped([this] { Buy(); });
    else
        Log::e("ShopRelicBehaviour on \"" + Owner().Name() + "\": field 'BuyButton': no button at \"" + BuyButton + "\"");
    IsActive = true;
    // OnDestroyed must take the pointer out again, because DeselectAllOnMobile dereferences every
    // entry.
    s_Cards.push_back(this);
    for (const std::string& panel : TiersPanels)
        SetActive(panel, false);
    engine::SceneObject* popup = Find(Popup);
    m_Popup = popup ? popup->GetComponent<ShopAbilityDescriptionPopup>() : nullptr;
    if (ShopAbilityDescriptionPopup* description = m_Popup.Get()) {
        // A relic already set on the popup wins over the card's own.
        if (!description->Ability)
            description->Ability = Description;
        // Under the card's parent, so the card's own layout does not hold it.
        if (engine::SceneObject* parent = Owner().Parent())
            popup->SetParent(parent, true);
        popup->SetActive(false);
    }
    if (MobilePlatform::IsMobile())
        if (engine::SceneObject* price = Find(PricePanel))
            price->SetLocalScale({MobilePriceScale, MobilePriceScale});
}

void ShopRelicBehaviour::OnStarted()
{
    if (!MobilePlatform::IsMobile())
        return;
    if (auto* selectable = Owner().GetComponent<GamepadSelectable_ButtonSpriteAnimation>())
        OwnerScene().Destroy(*selectable);
    // With hover off, only OnPointerDown opens the popup on a phone.
    m_PointerTrigger = false;
    MobileButtons::UseSelectGraphicsOnMobile(Owner());
}

// OnCreated may have moved the popup out from under the card, so disabling the card would not hide
// it.
void ShopRelicBehaviour::OnDisabled() { ShowPopup(false); }

void ShopRelicBehaviour::OnDestroyed()
{
    m_BuyClick.Disconnect();
    OnBuy = nullptr;
    // An UpdatePanels still in its delay sees this and leaves the panels alone.
    IsActive = false;
    s_Cards.erase(std::remove(s_Cards.begin(), s_Cards.end(), this), s_Cards.end());
}

void ShopRelicBehaviour::Init(BuyCallback onBuyCallback)
{
    // ShopStarter calls this at each restore, so a repeated call has to replace the callback and
    // redraw.
    OnBuy = std::move(onBuyCallback);
    CheckBought();
}

const std::string& ShopRelicBehaviour::Guid() const
{
    // Static, so the returned reference stays valid when there is no relic.
    static const std::string none;
    return Description ? Description->Id() : none;
}

// With three tiers, CurrentTier 2 is not bought out and 3 is. A relic without tiers counts as
// bought out too.
bool ShopRelicBehaviour::IsBought() const { return Description && !Description->NextAbility(); }

bool ShopRelicBehaviour::IsLocked() const
{
    // True only before the first purchase. When a later tier lacks its blueprint this stays false,
    // and UpdatePanels hides the price and button instead. Without a popup nothing counts as
    // locked.
    const ShopAbilityDescriptionPopup* popup = m_Popup.Get();
    return Description && !Description->CurrentAbility() && Description->NextAbility() && popup && popup->NextAbilityLocked();
}

void ShopRelicBehaviour::Buy()
{
    if (!Description || IsBought())
        return;
    const ShopAbilityDescriptionPopup* popup = m_Popup.Get();
    ShopAbilityRelic* next = Description->NextAbility();
    if ((popup && popup->NextAbilityLocked()) || !next || !next->IsEnable || !OnBuy)
        return;
    // The callback may be replaced while it runs (a restore): call a copy.
    const BuyCallback onBuy = OnBuy;
    // The callback has raised the tier by now, so CheckBought draws the tier after the one just
    // bought. On a refusal the card stays as it was.
    if (onBuy(next, Description))
        CheckBought();
}

void ShopRelicBehaviour::ShowBuy(bool shown) const
{
    if (engine::ui::Button* buy = m_BuyButton.Get())
        buy->Owner().SetActive(shown);
}

void ShopRelicBehaviour::CheckBought()
{
    UpdatePanels().Forget();
    // A bought-out relic has no next tier to read a cost from; UpdatePanels hides its price and
    // button.
    if (Description && !IsBought()) {
        const ShopAbilityRelic* next = Description->NextAbility();
        engine::SceneObject* priceText = Find(PriceText);
        if (auto* label = priceText ? priceText->GetComponent<engine::ui::Label>() : nullptr)
            label->SetText(std::to_string(next->Cost));
        ShowBuy(next->IsEnable);
        SetActive(PricePanel, next->IsEnable);
    }
    if (ShopAbilityDescriptionPopup* popup = m_Popup.Get())
        popup->Rework();
}

engine::async::Task<void> ShopRelicBehaviour::UpdatePanels()
{
    // Two updates within the delay take numbers 1 and 2; when the first wakes it finds 2 in
    // m_PanelUpdate and stops.
    const int update = ++m_PanelUpdate;
    for (const std::string& panel : TiersPanels)
        SetActive(panel, false);
    SetActive(NonBoughtPanel, false);
    SetActive(BoughtPanel, false);
    ShowBuy(true);
    SetActive(SecretPanel, IsLocked());
    engine::SceneObject* graphicObject = Find(PopupGraphic);
    // The graphic that opens the popup stays off until the panels have settled.
    if (auto* graphic = graphicObject ? graphicObject->GetComponent<engine::ui::Graphic>() : nullptr)
        graphic->SetEnabled(false);
    co_await engine::async::Delay(PanelDelay);
    // The task ends with the card; a later update has the last word.
    if (!IsActive || update != m_PanelUpdate || !Description)
        co_return;
    // Read after the wait, since the tier can change during it.
    const ShopAbilityRelic* current = Description->CurrentAbility();
    const ShopAbilityRelic* next = Description->NextAbility();
    const ShopAbilityDescriptionPopup* popup = m_Popup.Get();
    if (next && popup && popup->NextAbilityLocked()) {
        SetActive(PricePanel, false);
        ShowBuy(false);
    }
    if (current && next) {
        // CurrentTier 1 shows TiersPanels[0] and 2 shows TiersPanels[1]. The last tier has no next
        // one and gets BoughtPanel, so three tiers need two panels. A position without a panel
        // shows none.
        const int position = Description->CurrentTier - 1;
        if (position >= 0 && position < static_cast<int>(TiersPanels.size()))
            SetActive(TiersPanels[static_cast<std::size_t>(position)], true);
    } else if (!current && !IsLocked()) {
        // A locked relic skips this branch and keeps the SecretPanel set before the wait.
        SetActive(NonBoughtPanel, true);
    } else if (current && !next) {
        SetActive(PricePanel, false);
        ShowBuy(false);
        SetActive(BoughtPanel, true);
    }
    graphicObject = Find(PopupGraphic);
    if (auto* graphic = graphicObject ? graphicObject->GetComponent<engine::ui::Graphic>() : nullptr)
        graphic->SetEnabled(true);
}

void ShopRelicBehaviour::ShowPopup(bool shown) const
{
    if (ShopAbilityDescriptionPopup* popup = m_Popup.Get())
        popup->Owner().SetActive(shown);
}

void ShopRelicBehaviour::OnPointerEnter(const engine::ui::PointerEventData&)
{
    if (m_PointerTrigger)
        ShowPopup(true);
}

void ShopRelicBehaviour::OnPointerExit(const engine::ui::PointerEventData&)
{
    if (m_PointerTrigger)
        ShowPopup(false);
}

void ShopRelicBehaviour::OnPointerDown(const engine::ui::PointerEventData& event)
{
    if (!MobilePlatform::IsMobile())
        return;
    // A second touch on the same card closes its popup.
    if (_selected)
        DeselectOnMobile();
    else
        SelectOnMobile(event);
}

void ShopRelicBehaviour::SelectOnMobile(const engine::ui::PointerEventData&)
{
    _selected = true;
    ShowPopup(true);
    DeselectAllOnMobile(this);
}

void ShopRelicBehaviour::DeselectOnMobile()
{
    _selected = false;
    ShowPopup(false);
}

void ShopRelicBehaviour::DeselectAllOnMobile(ShopRelicBehaviour* exceptThisOne)
{
    // Walks a copy, so a change to s_Cards while popups are being hidden cannot invalidate the
    // loop.
    const std::vector<ShopRelicBehaviour*> cards = s_Cards;
    for (ShopRelicBehaviour* card : cards)
        if (card != exceptThisOne && card->_selected)
            card->DeselectOnMobile();
}

} // namespace durnhold
