#pragma once
// The back end of headless runs: plays nothing and writes down every sound that would have played, on which
// voice and group, and for how long it was heard, so tests can assert on what the player would hear.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::audio {

struct RecordedSound {
    std::string clip;   // clip name
    std::string group;  // output group name
    int voice = 0;
    bool looping = false;
    double startedAt = 0.0; // s of real time (engine::Time::RealTime) when it started
    double heard = 0.0;     // s it sounded, pauses excluded
    float gain = 1.0f;      // last linear gain
    float pan = 0.0f;
    bool active = true;     // still on its voice
    bool paused = false;
    bool reachedEnd = false; // ended by itself rather than stopped
};

class RecordingAudioBackend final : public AudioBackend {
public:
    RecordingAudioBackend();
    std::string_view Name() const override { return "recorder"; }
    void Start(int voice, const VoiceStart& start) override;
    void SetGain(int voice, float gain, float pan) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice, bool reachedEnd) override;
    void Advance(double seconds) override;

    // Oldest first. Old finished records are dropped past MaxRecords so a long run stays small.
    const std::vector<RecordedSound>& Sounds() const { return m_Sounds; }
    // The sound now on a voice, or null.
    const RecordedSound* OnVoice(int voice) const;
    // Sounds of a clip still on their voices, oldest first.
    std::vector<const RecordedSound*> ActiveOf(std::string_view clip) const;
    const RecordedSound* LastOf(std::string_view clip) const;
    size_t CountStarted(std::string_view clip) const;
    size_t ActiveCount() const;
    void Clear() { m_Sounds.clear(); }

    static constexpr size_t MaxRecords = 4096;

private:
    RecordedSound* Find(int voice);
    void Trim();

    // Reserved up front and trimmed in place, and the log line built in a buffer kept between sounds: a
    // headless run that plays a sound every few frames records it without the heap.
    std::vector<RecordedSound> m_Sounds;
    std::string m_Line;
};

} // namespace engine::audio
