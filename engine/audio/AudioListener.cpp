/*
 * Keeps the enabled listeners in the order they were enabled; the first whose reference still
 * resolves is the one that hears.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine::audio {

AudioListener* AudioListener::Main()
{
    for (auto& listener : s_Enabled)
        if (AudioListener* l = listener.Get())
            return l;
    return nullptr;
}

void AudioListener::OnEnabled()
{
    if (Main())
        Logger::Warning("A second audio listener is enabled; only the first one hears");
    s_Enabled.emplace_back(this);
}

void AudioListener::OnDisabled()
{
    // Entries whose listener is already gone are dropped along with this one.
    s_Enabled.erase(std::remove_if(s_Enabled.begin(), s_Enabled.end(), [&](const Ref<AudioListener>& l) { return !l || l.Get() == this; }),
                    s_Enabled.end());
}

} // namespace engine::audio
