/*
 * Listens to the window open and close signals and sets one panel to the opposite state, matching
 * the window by id.
 */
#include "game/screens/hud/WindowElementHiderUI.h"

#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void WindowElementHiderUI::OnCreated()
{
    // The flag passed to Show is the panel's state, not the window's, hence false on open.
    m_Open = WindowsAggregator::OnOpenWindow.AddScoped([this](const std::string& id, bool) { Show(id, false); });
    m_Close = WindowsAggregator::OnCloseWindow.AddScoped([this](const std::string& id) { Show(id, true); });
}

void WindowElementHiderUI::Show(const std::string& id, bool state)
{
    if (!TalentWindow || id != TalentWindow->ID())
        return;
    if (engine::SceneObject* panel = Panel.Get(Owner()))
        panel->SetActive(state);
}

void WindowElementHiderUI::OnDestroyed()
{
    m_Open.Disconnect();
    m_Close.Disconnect();
}

} // namespace durnhold
