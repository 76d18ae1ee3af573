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
    for (ChannelType type : channels)
        AdvancedAudioManager::ChannelPause(type, false);
}

} // namespace durnhold
