/*
 * Fills one replicator card and works out whether its kind can be bought. Init stores the
 * description, UpdateCost and UpdateQuantity refresh the numbers, and SetPosition places the card
 * and its connector. UpdateCost leaves its verdict in m_CanBuy, which OnClick reads before raising
 * OnSelect with the description from Init; until the first UpdateCost, taps do nothing. Child
 * widgets are looked up by path on each call, and a path that doesn't resolve is skipped, except
 * that a missing cost widget blocks buying.
 */
#include "game/screens/replicators/ReplicatorUI.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/abilities/replicators/ReplicatorDescription.h"
#include "game/abilities/wallet/PlayerWalletEntity.h"
#include "game/screens/ScreenRefs.h"
#include "game/screens/wallet/PlayerWalletResourceUI.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {

void ReplicatorUI::Init(const ReplicatorDescription& description)
{
    m_Description = &description;
    if (auto* title = ResolveComponent<LocalizedCanvasText>(Owner(), Title))
        title->SetId(description.Name.Term());
    if (auto* icon = ResolveComponent<engine::ui::Image>(Owner(), Icon))
        icon->SetSprite(description.Icon);
}

bool ReplicatorUI::UpdateCost(std::span<const ResouceData> costs, float reduceCostModifier)
{
    // Starts true and can only be lowered below, so an empty cost list leaves the card buyable.
    m_CanBuy = true;
    size_t shown = 0;
    for (const ResouceData& cost : costs) {
        PlayerWalletResourceUI* widget = shown < WalletResourceUI.size()
            ? ResolveComponent<PlayerWalletResourceUI>(Owner(), WalletResourceUI[shown]) : nullptr;
        if (!widget) {
            m_CanBuy = false;
            break;
        }
        ++shown;
        widget->SetIcon(cost.Resource ? cost.Resource->WalletResourceSprite : nullptr);
        // Cut toward zero, not rounded: a value of 15 with modifier 0.5 gives 7.5 and costs 7.
        const int amount = static_cast<int>(std::trunc(static_cast<double>(cost.Value) * reduceCostModifier));
        widget->UpdateAmount(amount);
        const ResourceTag* tag = cost.Resource ? cost.Resource->ResourceTag : nullptr;
        // Without a wallet each entry counts as unaffordable.
        const bool affordable = Wallet && amount <= (*Wallet)[tag];
        if (!affordable)
            m_CanBuy = false;
        if (engine::ui::Label* text = widget->AmountText())
            text->color = affordable ? AvailableColor : UnavailableColor;
    }
    for (size_t i = shown; i < WalletResourceUI.size(); ++i)
        if (engine::SceneObject* rest = ResolvePath(Owner(), WalletResourceUI[i]))
            rest->SetActive(false);
    return shown == costs.size();
}

void ReplicatorUI::UpdateQuantity(int max, int current)
{
    if (auto* text = ResolveComponent<engine::ui::Label>(Owner(), QuantityText)) {
        text->SetText(fmt::format("{0}/{1}", current, max));
        text->color = current < max ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : UnavailableColor;
    }
}

void ReplicatorUI::SetPosition(engine::Vec2 target, engine::Vec2 offset)
{
    if (auto* rect = Owner().GetComponent<engine::ui::RectTransform>())
        rect->AnchoredPosition = target + offset;
    auto* line = ResolveComponent<engine::ui::RectTransform>(Owner(), Line);
    if (!line)
        return;
    // For offset (3, 4) the line is 5 long, turned to about -126.9 degrees and centred at (-1.5,
    // -2), halfway back to the target.
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    line->SizeDelta.x = length;
    // The line's right axis points back along the offset, toward the Spider.
    line->Owner().SetLocalRotation(length > 1e-5f ? static_cast<float>(std::atan2(-offset.y, -offset.x) * 180.0 / 3.14159265358979323846) : 0.0f);
    line->AnchoredPosition = engine::Vec2{-offset.x / 2.0f, -offset.y / 2.0f};
}

void ReplicatorUI::OnClick()
{
    if (m_CanBuy)
        OnSelect.Raise(m_Description);
}

} // namespace durnhold
