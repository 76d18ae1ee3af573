#include "game/screens/settings/OptionSteamDeck.h"

#include "engine/ui/Toggle.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/screens/ScreenRefs.h"

namespace durnhold {

void OptionSteamDeck::OnEnabled()
{
    // The toggle follows the flag as it is now, and only then listens, so showing it changes nothing.
    auto* toggle = ResolveComponent<engine::ui::Toggle>(Owner(), Toggle);
    if (!toggle)
        return;
    toggle->SetIsOnWithoutNotify(ProfileEntity::IsSteamDeck());
    m_Changed = toggle->OnValueChanged.AddScoped([this](bool isOn) { OnToggleValueChange(isOn); });
}

void OptionSteamDeck::OnDisabled() { m_Changed.Disconnect(); }

void OptionSteamDeck::OnToggleValueChange(bool isOn)
{
    if (ProfileEntity* profile = Container ? Container->ChooseEntity.get() : nullptr)
        profile->ChangeSteamDeckData(isOn);
}

} // namespace durnhold
