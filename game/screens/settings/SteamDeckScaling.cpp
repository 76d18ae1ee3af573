/*
 * Ties an element's scaling to the chosen profile's flag through one scoped subscription and an
 * immediate first application. Capture runs at creation, so the authored size is known before the
 * first Scale. Menu elements subscribe in OnEnabled, game-scene elements in OnStarted.
 */
#include "game/screens/settings/SteamDeckScaling.h"

#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"

namespace durnhold {

void SteamDeckScaling::OnCreated() { Capture(); }

void SteamDeckScaling::Apply(bool on)
{
    Scale(on);
    if (on)
        IsFirstUpper = true;
}

void SteamDeckScaling::Subscribe(ProfileEntity& profile)
{
    m_Changed = profile.OnChangeSteamDeckInfo.AddScoped([this](bool isSteamDeck) { OnChangeSteamDeckInfo(isSteamDeck); });
    m_Subscribed = true;
}

void SteamDeckScaling::OnEnabled()
{
    // Must stay above the return: game-scene elements leave here, but OnStarted later reads the
    // profile from this field.
    CurrentEntity = Container ? Container->ChooseEntity : nullptr;
    if (IsSessionGameElement)
        return;
    std::shared_ptr<ProfileEntity> profile = CurrentEntity.lock();
    if (!profile)
        return;
    const bool on = ProfileEntity::IsSteamDeck();
    if (SubscribesOnlyWhenOn() && !on)
        return;
    Subscribe(*profile);
    if (on && !IsFirstUpper)
        Apply(true);
}

void SteamDeckScaling::OnStarted()
{
    if (!IsSessionGameElement)
        return;
    std::shared_ptr<ProfileEntity> profile = CurrentEntity.lock();
    if (!profile)
        return;
    Subscribe(*profile);
    if (ProfileEntity::IsSteamDeck())
        Apply(true);
}

void SteamDeckScaling::OnDisabled()
{
    // A disabled game-scene element keeps listening; OnDestroyed drops its connection, whose
    // handler captures this.
    if (IsSessionGameElement)
        return;
    m_Changed.Disconnect();
    m_Subscribed = false;
}

void SteamDeckScaling::OnDestroyed()
{
    m_Changed.Disconnect();
    m_Subscribed = false;
}

} // namespace durnhold
