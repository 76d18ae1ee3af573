/*
 * Routes arrow clicks to the step methods that a derived row supplies, through scoped connections
 * held between OnEnabled and OnDisabled. A path that resolves to no button leaves that side
 * unbound.
 */
#include "game/screens/settings/OptionsSwitchBase.h"

#include "engine/ui/Button.h"
#include "game/screens/ScreenRefs.h"

namespace durnhold {

void OptionsSwitchBase::OnEnabled()
{
    if (auto* next = ResolveComponent<engine::ui::Button>(Owner(), NextButton))
        m_Next = next->OnClick.AddScoped([this] { OnNextSwitch(); });
    if (auto* prev = ResolveComponent<engine::ui::Button>(Owner(), PrevButton))
        m_Prev = prev->OnClick.AddScoped([this] { OnPrevSwitch(); });
}

void OptionsSwitchBase::OnDisabled()
{
    m_Next.Disconnect();
    m_Prev.Disconnect();
}

} // namespace durnhold
