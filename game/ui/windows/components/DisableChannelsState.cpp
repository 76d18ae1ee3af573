#include "game/ui/windows/components/DisableChannelsState.h"

#include "game/core/audio/AdvancedAudioManager.h"

namespace durnhold {

void DisableChannelsState::OnEnabled()
{
    for (ChannelType type : channels)
        AdvancedAudioManager::ChannelPause(type, true);
}

void DisableChannelsState::OnDisabled()
{
    // When the game quits the manager can go first: it has no channels left to resume then.
    if (AdvancedAudioManager::IsDestroyed())
        return;
    for (ChannelType type : channels)
        AdvancedAudioManager::ChannelPause(type, false);
}

} // namespace durnhold
