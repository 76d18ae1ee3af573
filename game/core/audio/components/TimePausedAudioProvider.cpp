#include "game/core/audio/components/TimePausedAudioProvider.h"

#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"

namespace durnhold {

void TimePausedAudioProvider::OnCreated()
{
    if (!Time) {
        Log::e("TimePausedAudioProvider: no game clock was given; the channels do not follow its pauses");
        return;
    }
    m_Pause = Time->OnPauseStateChanged.AddScoped([this](bool state) { OnChangePauseState(state); });
}

void TimePausedAudioProvider::OnDestroyed()
{
    m_Pause.Disconnect();
    // When the game quits the manager can go first: it has no channels left to resume then.
    if (!AdvancedAudioManager::IsDestroyed())
        OnChangePauseState(false);
}

void TimePausedAudioProvider::OnChangePauseState(bool state)
{
    for (ChannelType type : PausedChannels)
        AdvancedAudioManager::ChannelPause(type, state);
}

} // namespace durnhold
