#pragma once
// How the wallet's credits show: the canvas that holds the popups, one popup's template, the waits after a
// credit without and with a named producer, and the popups' flight.
#include "engine/templates/Template.h"
#include "game/core/data/BalanceObject.h"

namespace durnhold {

class PlayerWalletDescription : public BalanceObject {
public:
    DURN_ASSET(PlayerWalletDescription)

    engine::templates::Template* PopupCanvas = nullptr; // made once, holds the popups
    engine::templates::Template* BeautyPickup = nullptr; // one popup (a BeautyPickupUI)
    float PopupCooldown = 0.5f;          // s after a credit without a producer's name
    float PopupCooldownWithTitle = 1.0f; // s after a credit with one
    float PopupFlySpeed = 2.0f;          // canvas units per second, upward
    float PopupFlyTime = 1.2f;           // s, a popup's life

    template <class V>
    void Describe(V& v)
    {
        v("PopupCanvas", PopupCanvas);
        v("BeautyPickup", BeautyPickup);
        v("PopupCooldown", PopupCooldown);
        v("PopupCooldownWithTitle", PopupCooldownWithTitle);
        v("PopupFlySpeed", PopupFlySpeed);
        v("PopupFlyTime", PopupFlyTime);
    }
};

} // namespace durnhold
