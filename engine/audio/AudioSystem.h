#pragma once
// The process's audio: the back end (a device or the recorder) and the sources that are started. Once per
// frame it advances their play positions with real time, ends clips that ran out and sends the gains that
// volumes, mixer groups and the listener give.
#include <memory>
#include <vector>

namespace engine::audio {

class AudioBackend;
class AudioSource;
class RecordingAudioBackend;

class AudioSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // A real device through SDL2_mixer, or the recorder when headless or when no device opens.
    static std::unique_ptr<AudioSystem> Open(bool headless);
    // The device alone; null, after one warning line, when none opens.
    static std::unique_ptr<AudioBackend> OpenDevice();
    // The system sources play on: the one made last that is still alive.
    static AudioSystem* Current() { return s_Current; }

    AudioBackend& Backend() const { return *m_Backend; }
    // Moves every started source onto another back end (the device, opened once the first frame is up):
    // what plays starts again from its beginning there, what is paused stays paused. Gives back the one it
    // replaces, its voices stopped; a null back end changes nothing and comes back.
    std::unique_ptr<AudioBackend> UseBackend(std::unique_ptr<AudioBackend> backend);
    // The recorder when the sounds are recorded rather than played, else null.
    RecordingAudioBackend* Recorder() const;

    void Update(float unscaledSeconds);
    size_t StartedSourceCount() const { return m_Started.size(); }

    // Distance (world units) up to which a positional sound keeps its full volume; beyond it falls as 1/d.
    static constexpr float FullVolumeDistance = 1.0f;

private:
    friend class AudioSource;
    void StartSource(AudioSource& source);
    void SendStart(AudioSource& source); // the source's clip, loop and gains to its voice
    void PauseSource(AudioSource& source);
    void ResumeSource(AudioSource& source);
    void StopSource(AudioSource& source, bool reachedEnd);
    void Forget(AudioSource& source);
    void ComputeGain(const AudioSource& source, float& gain, float& pan) const;
    int TakeVoice();
    void ReleaseVoice(int voice);

    std::unique_ptr<AudioBackend> m_Backend;
    std::vector<AudioSource*> m_Started; // playing or paused
    std::vector<int> m_FreeVoices;       // highest first, so the lowest is taken next
    int m_VoiceCount = 0;
    AudioSystem* m_Previous = nullptr;
    static inline AudioSystem* s_Current = nullptr;
};

} // namespace engine::audio
