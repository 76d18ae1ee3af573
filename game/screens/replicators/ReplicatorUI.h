#pragma once
// One card of the construction window: a replicator kind's name, icon, the cost of its next build against
// the wallet (each amount in AvailableColor or UnavailableColor) and how many stand out of the limit, with a
// line back toward the Spider. A tap on an affordable card selects the kind.
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/IPointerClickHandler.h"
#include "game/hero/talents/ResouceData.h"

namespace durnhold {

class PlayerWalletEntity;
class ReplicatorDescription;

class ReplicatorUI final : public engine::Component, public engine::assets::Describable, public engine::ui::IPointerClickHandler {
public:
    DURN_DESCRIBABLE(ReplicatorUI)

    static constexpr const char* QuantityFormat = "{0}/{1}";

    std::string Title = "Title";           // path of the name's LocalizedCanvasText
    std::string QuantityText = "Quantity"; // path of the count's Label
    std::string Icon = "Icon";             // path of the picture's Image
    std::string Line = "Line";             // path of the connector's RectTransform
    std::vector<std::string> WalletResourceUI; // paths of the cost widgets, one per cost entry
    engine::Color AvailableColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color UnavailableColor{1.0f, 0.3f, 0.3f, 1.0f};

    template <class V>
    void Describe(V& v)
    {
        v("Title", Title);
        v("QuantityText", QuantityText);
        v("Icon", Icon);
        v("Line", Line);
        v("WalletResourceUI", WalletResourceUI);
        v("AvailableColor", AvailableColor);
        v("UnavailableColor", UnavailableColor);
    }

    void Inject(PlayerWalletEntity* wallet) { Wallet = wallet; }

    void Init(const ReplicatorDescription& description);
    // Shows each cost entry's amount (the whole part of count x modifier) against the wallet. False, and the
    // card not buyable, when the card has fewer widgets than entries: no unseen cost is ever spent.
    bool UpdateCost(std::span<const ResouceData> costs, float reduceCostModifier);
    void UpdateQuantity(int max, int current);
    void SetPosition(engine::Vec2 target, engine::Vec2 offset);
    void OnClick();
    void OnPointerClick(const engine::ui::PointerEventData&) override { OnClick(); }

    const ReplicatorDescription* Description() const { return m_Description; }
    bool CanBuy() const { return m_CanBuy; }
    size_t WidgetCount() const { return WalletResourceUI.size(); }

    engine::Event<const ReplicatorDescription*> OnSelect;

private:
    PlayerWalletEntity* Wallet = nullptr;
    const ReplicatorDescription* m_Description = nullptr;
    bool m_CanBuy = false;
};

} // namespace durnhold
