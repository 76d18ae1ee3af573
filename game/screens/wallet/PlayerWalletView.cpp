/*
 * Routes wallet changes to the widget of the matching list entry, looking the widget up by path
 * each time. OnStarted subscribes Render and hands out the icons, which hides each widget until
 * its first amount. The subscription runs from start to destruction and does not depend on the
 * view being enabled.
 */
#include "game/screens/wallet/PlayerWalletView.h"

#include <SDL_scancode.h>

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "game/screens/wallet/PlayerWalletResourceUI.h"
#include "game/worldgen/loot/DraggingResourceDescription.h"

namespace durnhold {

PlayerWalletResourceUI* PlayerWalletView::ResourceUI(const WalletData& data) const
{
    engine::SceneObject* widget = data.ResourceUIPath.empty() ? nullptr : Owner().FindChild(data.ResourceUIPath);
    return widget ? widget->GetComponent<PlayerWalletResourceUI>() : nullptr;
}

void PlayerWalletView::OnStarted()
{
    if (m_PlayerWallet)
        m_Changed = m_PlayerWallet->OnResourceChanged.AddScoped([this](const ResourceTag* tag, int amount) { Render(tag, amount); });
    // An entry without a resource still gets a null icon, so its widget is hidden as well, and
    // Render has no tag by which to show it again.
    for (const WalletData& data : ValuesTexts)
        if (PlayerWalletResourceUI* widget = ResourceUI(data))
            widget->SetIcon(data.Resource ? data.Resource->WalletResourceSprite : nullptr);
}

void PlayerWalletView::OnDestroyed() { m_Changed.Disconnect(); }

void PlayerWalletView::Render(const ResourceTag* tag, int amount)
{
    // The first entry with the tag ends the search, even when its widget is not found; a later
    // entry with the same tag gets no amount.
    for (const WalletData& data : ValuesTexts)
        if (data.Resource && data.Resource->ResourceTag == tag) {
            if (PlayerWalletResourceUI* widget = ResourceUI(data))
                widget->UpdateAmount(amount);
            return;
        }
}

void PlayerWalletView::OnSetDescription(const TalentDescription*) { Owner().SetActive(true); }

void PlayerWalletView::OnUpdate()
{
    const BuildSettings* build = ShortAccess::Build();
    if (!m_PlayerWallet || !build || !build->CheatsEnable)
        return;
    if (!engine::input::InputSystem::Main().KeyWentDown(SDL_SCANCODE_F11))
        return;
    for (const WalletData& data : ValuesTexts)
        if (data.Resource) {
            const ResourceTag* tag = data.Resource->ResourceTag;
            // Goes through the wallet, not the widgets, so the display follows by the change
            // event. With 50 held, Set is called with 250.
            m_PlayerWallet->Set(tag, (*m_PlayerWallet)[tag] + CheatAmount);
        }
}

} // namespace durnhold
