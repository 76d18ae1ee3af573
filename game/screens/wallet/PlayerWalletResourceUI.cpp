/*
 * Both children are looked up by path on every call, so nothing is cached, and an empty path, a
 * missing child or a missing component skips just that write. SetIcon hides the widget and
 * UpdateAmount shows it again, so the icon goes in before the amount.
 */
#include "game/screens/wallet/PlayerWalletResourceUI.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace durnhold {

void PlayerWalletResourceUI::SetIcon(const engine::Sprite* sprite)
{
    Owner().SetActive(false);
    engine::SceneObject* icon = IconPath.empty() ? nullptr : Owner().FindChild(IconPath);
    if (auto* image = icon ? icon->GetComponent<engine::ui::Image>() : nullptr)
        image->SetSprite(sprite);
}

void PlayerWalletResourceUI::UpdateAmount(int value)
{
    // An amount of 0 shows the widget too; only the call counts, not the value.
    if (!Owner().ActiveSelf())
        Owner().SetActive(true);
    if (engine::ui::Label* amount = AmountText())
        amount->SetText(std::to_string(value));
}

engine::ui::Label* PlayerWalletResourceUI::AmountText() const
{
    engine::SceneObject* amount = AmountPath.empty() ? nullptr : Owner().FindChild(AmountPath);
    return amount ? amount->GetComponent<engine::ui::Label>() : nullptr;
}

} // namespace durnhold
