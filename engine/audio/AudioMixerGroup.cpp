#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace engine::audio {

const AudioMixerGroup* AudioMixerGroup::Parent() const
{
    if (m_Parent < 0 || static_cast<size_t>(m_Parent) >= m_Mixer->m_Groups.size())
        return nullptr;
    return m_Mixer->m_Groups[static_cast<size_t>(m_Parent)].get();
}

float AudioMixerGroup::Gain() const
{
    float gain = 1.0f;
    // Parents come before children, so the walk always ends; the bound guards against a hand-built loop.
    const AudioMixerGroup* group = this;
    for (size_t steps = 0; group && steps <= m_Mixer->m_Groups.size(); ++steps) {
        gain *= m_Mixer->ParameterGain(group->m_Parameter);
        group = group->Parent();
    }
    return gain;
}

} // namespace engine::audio
