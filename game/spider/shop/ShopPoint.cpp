#include "game/spider/shop/ShopPoint.h"

#include "engine/core/SceneObject.h"
#include "game/core/log/Log.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void ShopPoint::OnInteract(std::function<void()> onCloseShop)
{
    OnCloseShop = std::move(onCloseShop);
    if (!ShopWindowId) {
        Log::e("ShopPoint on \"" + Owner().Name() + "\": field 'ShopWindowId': missing, no shop opens");
        if (OnCloseShop)
            OnCloseShop();
        return;
    }
    m_Closed = WindowsAggregator::OnCloseWindow.AddScoped([this](const std::string& windowId) { OnShopClosed(windowId); });
    WindowsAggregator::SetWindow(WindowId(), false);
    // A scene that cannot show the window has said so; the machine must not wait for a close that never comes.
    if (!WindowsAggregator::IsWindowOpened(*ShopWindowId))
        OnShopClosed(WindowId());
}

void ShopPoint::OnQuitInteract()
{
    if (ShopWindowId)
        WindowsAggregator::CloseWindow(WindowId());
}

void ShopPoint::OnShopClosed(const std::string& windowId)
{
    if (windowId != WindowId())
        return;
    m_Closed.Disconnect();
    // Once per opening: a second close report finds nothing to call.
    const std::function<void()> callback = std::move(OnCloseShop);
    OnCloseShop = nullptr;
    if (callback)
        callback();
}

} // namespace durnhold
