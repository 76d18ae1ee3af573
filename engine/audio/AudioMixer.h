#pragma once
// The mixer: a tree of output groups and the named volume parameters, in decibels, that scale them.
// Designers list the groups in an asset; the parameters are run-time state starting at 0 dB.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine::audio {

// One group as designers write it.
struct AudioMixerGroupDef {
    std::string Name;            // unique within the mixer
    std::string Parent;          // name of the group above; empty at the top
    std::string VolumeParameter; // exposed parameter (dB) scaling this group; empty for none

    template <class V>
    void Describe(V& v)
    {
        v("Name", Name);
        v("Parent", Parent);
        v("VolumeParameter", VolumeParameter);
    }
};

class AudioMixer final : public assets::Asset {
public:
    static constexpr std::string_view StaticTypeName = "AudioMixer";
    std::string_view TypeName() const override { return StaticTypeName; }
    void ReadFields(assets::FieldReader& reader) override;

    // dB. The floor is silence: a parameter there mutes its groups; nothing is stored below it.
    static constexpr float MinDecibels = -80.0f;
    static constexpr float MaxDecibels = 20.0f;

    std::vector<AudioMixerGroupDef> Groups; // parents before their children

    template <class V>
    void Describe(V& v)
    {
        v("Groups", Groups);
    }

    static std::unique_ptr<AudioMixer> Create(std::vector<AudioMixerGroupDef> groups);

    AudioMixerGroup* FindGroup(std::string_view name) const;
    size_t GroupCount() const { return m_Groups.size(); }

    // Sets a parameter, clamped to [MinDecibels, MaxDecibels]. False (and nothing changes) for an unknown
    // name or a value that is not a number.
    bool SetFloat(std::string_view parameter, float decibels);
    // False, leaving decibels alone, for an unknown name.
    bool GetFloat(std::string_view parameter, float& decibels) const;
    bool HasParameter(std::string_view parameter) const { return ParameterIndex(parameter) >= 0; }

    // Linear gain of a decibel value, 0 at the floor.
    static float DecibelsToGain(float decibels);

private:
    friend class AudioMixerGroup;
    struct Parameter {
        std::string name;
        float decibels = 0.0f;
    };

    // Builds the groups from the definitions; each problem is passed to report(field path, message).
    template <class Report>
    void Build(Report report);
    int ParameterIndex(std::string_view name) const;
    float ParameterGain(int index) const;

    std::vector<std::unique_ptr<AudioMixerGroup>> m_Groups;
    std::vector<Parameter> m_Parameters;
};

} // namespace engine::audio
