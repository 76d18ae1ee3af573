#pragma once
// One resource of the wallet on screen: its icon and amount. Shared by the HUD's wallet, the construction
// window and the talent costs. Hidden from the moment it gets its icon until its first amount.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine::ui {
class Label;
}

namespace durnhold {

class PlayerWalletResourceUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(PlayerWalletResourceUI)

    std::string IconPath = "Icon";
    std::string AmountPath = "Amount";

    template <class V>
    void Describe(V& v)
    {
        v("Icon", IconPath);
        v("Amount", AmountPath);
    }

    void SetIcon(const engine::Sprite* sprite);
    void UpdateAmount(int value);
    engine::ui::Label* AmountText() const;
};

} // namespace durnhold
