#pragma once
// A sound as designers place it: an asset naming a PCM WAV file beside it, with the clip's length read from
// the file's header. Clips made in code carry only a name and a length (tests, the recording back end).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine::audio {

class AudioClip final : public assets::Asset {
public:
    static constexpr std::string_view StaticTypeName = "AudioClip";
    std::string_view TypeName() const override { return StaticTypeName; }
    // Reads the fields, then the header of the sound file they name.
    void ReadFields(assets::FieldReader& reader) override;

    std::string File; // name of the WAV file, relative to the folder of the clip's asset file

    template <class V>
    void Describe(V& v)
    {
        v("File", File);
    }

    // A clip with no sound file: it lasts lengthSeconds and plays silence on a real device.
    static std::unique_ptr<AudioClip> Create(std::string name, float lengthSeconds);
    // A clip read from a WAV file; on failure it logs a line naming the file and lasts 0 s.
    static std::unique_ptr<AudioClip> FromFile(std::string name, const std::filesystem::path& wavFile);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }        // s
    int Frequency() const { return m_Frequency; }    // samples per second, 0 without a file
    int ChannelCount() const { return m_Channels; }  // 1 mono, 2 stereo, 0 without a file
    // The sound file this clip plays; empty for clips made in code or whose file could not be read.
    const std::filesystem::path& SoundFile() const { return m_SoundFile; }
    // Whether anything can be heard: a readable file or a code-made length above zero.
    bool IsPlayable() const { return m_Length > 0.0f; }

private:
    // Reads the WAV header; returns an empty text on success, otherwise why it failed.
    std::string ReadHeader(const std::filesystem::path& wavFile);

    std::string m_Name;
    std::filesystem::path m_SoundFile;
    float m_Length = 0.0f;
    int m_Frequency = 0;
    int m_Channels = 0;
};

} // namespace engine::audio
