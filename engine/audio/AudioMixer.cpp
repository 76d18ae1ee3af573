/*
 * Builds the output groups and their volume parameters from the designers' definitions, and turns
 * decibels into linear gain. ReadFields and Create both end in Build and differ in where its
 * problems are reported. Groups hold their parent and parameter as indices into the mixer's lists,
 * so the order of those lists must not change once built.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/log/Log.h"

namespace engine::audio {

void AudioMixer::ReadFields(assets::FieldReader& reader)
{
    Describe(reader);
    Build([&](const std::string& path, const std::string& message) { reader.Error(path, message); });
}

std::unique_ptr<AudioMixer> AudioMixer::Create(std::vector<AudioMixerGroupDef> groups)
{
    auto mixer = std::make_unique<AudioMixer>();
    mixer->Groups = std::move(groups);
    mixer->Build([](const std::string& path, const std::string& message) { Logger::Error("AudioMixer: field '" + path + "': " + message); });
    return mixer;
}

template <class Report>
void AudioMixer::Build(Report report)
{
    // A rebuild destroys the earlier groups, so pointers got from FindGroup end here, and every
    // parameter starts again at 0 dB.
    m_Groups.clear();
    m_Parameters.clear();
    for (size_t i = 0; i < Groups.size(); ++i) {
        const AudioMixerGroupDef& def = Groups[i];
        const std::string at = "Groups[" + std::to_string(i) + "]";
        if (def.Name.empty()) {
            report(at + ".Name", "a group needs a name; this one is left out");
            continue;
        }
        if (FindGroup(def.Name)) {
            report(at + ".Name", "a second group named \"" + def.Name + "\"; this one is left out");
            continue;
        }
        // The index counts built groups, not definitions: with Groups[0] left out, Groups[1]
        // becomes group 0. Searching only what is already built keeps a parent's index below its
        // child's, so no loop can form, not even by a group naming itself.
        int parent = -1;
        if (!def.Parent.empty()) {
            for (size_t g = 0; g < m_Groups.size(); ++g)
                if (m_Groups[g]->Name() == def.Parent)
                    parent = static_cast<int>(g);
            if (parent < 0)
                report(at + ".Parent", "no group \"" + def.Parent + "\" listed before this one; it is placed at the top");
        }
        int parameter = -1;
        if (!def.VolumeParameter.empty()) {
            // Groups that name the same parameter share one entry, so a single SetFloat scales
            // them all.
            parameter = ParameterIndex(def.VolumeParameter);
            if (parameter < 0) {
                m_Parameters.push_back({def.VolumeParameter, 0.0f});
                parameter = static_cast<int>(m_Parameters.size()) - 1;
            }
        }
        m_Groups.push_back(std::make_unique<AudioMixerGroup>(*this, def.Name, parent, parameter));
    }
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const
{
    for (auto& group : m_Groups)
        if (group->Name() == name)
            return group.get();
    return nullptr;
}

int AudioMixer::ParameterIndex(std::string_view name) const
{
    for (size_t i = 0; i < m_Parameters.size(); ++i)
        if (m_Parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels)
{
    const int index = ParameterIndex(parameter);
    // A value that is not a number would slip through both comparisons of the clamp and be stored.
    if (index < 0 || std::isnan(decibels))
        return false;
    m_Parameters[static_cast<size_t>(index)].decibels = decibels < MinDecibels ? MinDecibels : (decibels > MaxDecibels ? MaxDecibels : decibels);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const
{
    const int index = ParameterIndex(parameter);
    if (index < 0)
        return false;
    decibels = m_Parameters[static_cast<size_t>(index)].decibels;
    return true;
}

float AudioMixer::DecibelsToGain(float decibels)
{
    // 20 dB gives 10 and -20 dB gives 0.1. At the floor the formula would still give 0.0001, so
    // silence is returned outright.
    return decibels <= MinDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::ParameterGain(int index) const
{
    // An index of -1, a group without a parameter, leaves the gain unchanged.
    if (index < 0 || static_cast<size_t>(index) >= m_Parameters.size())
        return 1.0f;
    return DecibelsToGain(m_Parameters[static_cast<size_t>(index)].decibels);
}

} // namespace engine::audio
