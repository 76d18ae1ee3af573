#pragma once
// One relic's card in the shop window: its panels by tier (bought out, one per tier position, not bought yet,
// secret while the next tier's blueprint is missing), the price and buy button of the next tier, and its
// description popup, shown while the pointer is over the card (on a phone, while the card is selected by
// touch).
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "game/spider/shop/ShopAbilityDescriptionPopup.h"
#include "game/spider/shop/ShopRelicElement.h"

namespace engine::ui {
class Button;
}

namespace durnhold {

class ShopRelicBehaviour final : public engine::Component,
                                 public engine::assets::Describable,
                                 public engine::ui::IPointerEnterHandler,
                                 public engine::ui::IPointerExitHandler,
                                 public engine::ui::IPointerDownHandler {
public:
    DURN_DESCRIBABLE(ShopRelicBehaviour)

    static constexpr double PanelDelay = 0.05; // s of real time before the panels settle
    static constexpr float MobilePriceScale = 1.3f;

    using BuyCallback = std::function<bool(ShopAbilityRelic*, ShopRelicElement*)>;

    ShopRelicElement* Description = nullptr;
    // Paths from the card's object.
    std::string SecretPanel, BoughtPanel, NonBoughtPanel;
    std::vector<std::string> TiersPanels; // one per tier position
    std::string PricePanel;
    std::string PopupGraphic; // the graphic that opens the popup
    std::string PriceText;    // a label
    std::string BuyButton;
    std::string Popup;        // the object with the ShopAbilityDescriptionPopup

    template <class V>
    void Describe(V& v)
    {
        v("Description", Description);
        v("SecretPanel", SecretPanel);
        v("BoughtPanel", BoughtPanel);
        v("NonBoughtPanel", NonBoughtPanel);
        v("TiersPanels", TiersPanels);
        v("PricePanel", PricePanel);
        v("PopupGraphic", PopupGraphic);
        v("PriceText", PriceText);
        v("BuyButton", BuyButton);
        v("Popup", Popup);
    }

    BuyCallback OnBuy;
    bool IsActive = false; // alive: created and not destroyed

    void Init(BuyCallback onBuyCallback);
    void Buy();
    void CheckBought();
    bool IsBought() const;
    bool IsLocked() const;
    const std::string& Guid() const;
    int Tier() const { return Description ? Description->CurrentTier : 0; }
    void SetTier(int tier)
    {
        if (Description)
            Description->CurrentTier = tier;
    }
    ShopAbilityDescriptionPopup* DescriptionPopup() const { return m_Popup.Get(); }

    void OnPointerEnter(const engine::ui::PointerEventData& event) override;
    void OnPointerExit(const engine::ui::PointerEventData& event) override;
    void OnPointerDown(const engine::ui::PointerEventData& event) override;
    void SelectOnMobile(const engine::ui::PointerEventData& event);
    void DeselectOnMobile();
    static void DeselectAllOnMobile(ShopRelicBehaviour* exceptThisOne);

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    engine::SceneObject* Find(const std::string& path) const;
    void SetActive(const std::string& path, bool active) const;
    void ShowBuy(bool shown) const;
    void ShowPopup(bool shown) const;
    engine::async::Task<void> UpdatePanels();

    engine::Ref<ShopAbilityDescriptionPopup> m_Popup;
    engine::Ref<engine::ui::Button> m_BuyButton;
    engine::ScopedConnection m_BuyClick;
    bool m_PointerTrigger = true; // hover shows the popup (not on a phone)
    bool _selected = false;       // selected by touch
    int m_PanelUpdate = 0;        // counts updates, so a late one knows it was overtaken
    static inline std::vector<ShopRelicBehaviour*> s_Cards; // the living cards, for the touch selection
};

} // namespace durnhold
