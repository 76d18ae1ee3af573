#pragma once
// The relic shop's place on the Spider: opens the shop window on top of whatever is shown, closes it when
// asked, and tells whoever opened it once the window manager reports it closed.
#include <functional>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/ui/windows/WindowAsset.h"

namespace durnhold {

class ShopPoint final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(ShopPoint)

    const WindowAsset* ShopWindowId = nullptr;
    std::function<void()> OnCloseShop;

    template <class V>
    void Describe(V& v)
    {
        v("ShopWindowId", ShopWindowId);
    }

    // The shop window's id; empty without one.
    std::string WindowId() const { return ShopWindowId ? ShopWindowId->ID() : std::string(); }

    void OnInteract(std::function<void()> onCloseShop);
    void OnQuitInteract();
    void OnShopClosed(const std::string& windowId);

protected:
    void OnDestroyed() override { m_Closed.Disconnect(); }

private:
    engine::ScopedConnection m_Closed;
};

} // namespace durnhold
