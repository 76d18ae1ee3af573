#pragma once
// One output group of a mixer: sources routed to it are scaled by its volume parameter and by every group
// above it, so the music and the sounds can be turned down separately and together.
#include <string>

namespace engine::audio {

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, int parent, int parameter)
        : m_Mixer(&mixer), m_Name(std::move(name)), m_Parent(parent), m_Parameter(parameter) {}

    const std::string& Name() const { return m_Name; }
    AudioMixer& Mixer() const { return *m_Mixer; }
    const AudioMixerGroup* Parent() const;
    // Linear gain of this group and those above it, 0 where a parameter stands at the mixer's floor.
    float Gain() const;

private:
    friend class AudioMixer;
    AudioMixer* m_Mixer;
    std::string m_Name;
    int m_Parent;    // index in the mixer's groups, -1 at the top
    int m_Parameter; // index of the volume parameter, -1 when the group has none
};

} // namespace engine::audio
