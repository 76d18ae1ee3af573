/*
 * Gives each started source a voice number and turns what the source does into calls on the back
 * end. A source's entry in m_Started, its m_System and its m_Voice are set together when it starts
 * and cleared together when it is forgotten. Update moves the back end's clock first, then each
 * source's own play time, and sends a gain only when it has changed noticeably. Pausing and
 * resuming here only reach the back end; Update reads the source's own state to decide whether its
 * time runs.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine::audio {
namespace {
constexpr double EndTolerance = 1e-5; // s, under one sample at 44.1 kHz
} // namespace

// A null back end becomes a recorder, and UseBackend refuses null, so m_Backend can be used
// without a check. m_Previous must take s_Current before the body overwrites it.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend)
    : m_Backend(backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>()), m_Previous(s_Current)
{
    m_Started.reserve(64);
    s_Current = this;
}

AudioSystem::~AudioSystem()
{
    // Sources outlive the system when they sit in the scene that survives every load: leave them stopped.
    for (AudioSource* source : m_Started) {
        m_Backend->Stop(source->m_Voice, false);
        source->m_System = nullptr;
        source->m_Voice = -1;
        source->m_State = AudioSource::State::Stopped;
    }
    m_Started.clear();
    if (s_Current == this)
        s_Current = m_Previous;
}

std::unique_ptr<AudioSystem> AudioSystem::Open(bool headless)
{
    if (headless) {
        Logger::Info("Audio is recorded, not played: the run is headless");
    } else if (auto device = OpenDevice()) {
        return std::make_unique<AudioSystem>(std::move(device));
    }
    // Reached both by a headless run and after a device failed to open.
    return std::make_unique<AudioSystem>(std::make_unique<RecordingAudioBackend>());
}

std::unique_ptr<AudioBackend> AudioSystem::OpenDevice()
{
    std::string whyNot;
    if (auto device = SdlMixerAudioBackend::Open(whyNot))
        return device;
    // One line, and the game plays on in silence: every source still runs against the recorder.
    Logger::Warning("No audio device could be opened, the game plays on without sound: " + whyNot);
    return nullptr;
}

std::unique_ptr<AudioBackend> AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend)
{
    if (!backend)
        return backend;
    for (AudioSource* source : m_Started)
        m_Backend->Stop(source->m_Voice, false);
    // After the swap the parameter holds the old back end, which is what gets returned.
    std::swap(m_Backend, backend);
    for (AudioSource* source : m_Started) {
        // The new back end plays from the beginning, so the play time must restart too, or Update
        // would end the sound early. Voice numbers are kept, which leaves the free list valid.
        source->m_Time = 0.0;
        SendStart(*source);
        if (source->m_State == AudioSource::State::Paused)
            m_Backend->Pause(source->m_Voice);
    }
    return backend;
}

RecordingAudioBackend* AudioSystem::Recorder() const { return dynamic_cast<RecordingAudioBackend*>(m_Backend.get()); }

// Reuses the lowest free number before making a new one. With 0, 1 and 2 handed out and 0 and 2
// released, the list is {2, 0}: the next calls give 0, then 2, then 3.
int AudioSystem::TakeVoice()
{
    if (m_FreeVoices.empty())
        return m_VoiceCount++;
    const int voice = m_FreeVoices.back();
    m_FreeVoices.pop_back();
    return voice;
}

void AudioSystem::ReleaseVoice(int voice)
{
    if (voice < 0)
        return;
    // Inserting in descending order keeps the lowest number at the back: 1 released into {2, 0}
    // gives {2, 1, 0}.
    m_FreeVoices.insert(std::upper_bound(m_FreeVoices.begin(), m_FreeVoices.end(), voice, std::greater<int>()), voice);
}

// Volume times group gain, then a blend between that and the distance falloff. With the source 4
// to the right, listener z 3 and blend 1, the distance is 5, the gain factor 0.2 and the pan 0.8;
// with blend 0.5 they are 0.6 and 0.4.
void AudioSystem::ComputeGain(const AudioSource& source, float& gain, float& pan) const
{
    gain = source.Volume();
    pan = 0.0f;
    if (const AudioMixerGroup* group = source.OutputGroup())
        gain *= group->Gain();
    const float blend = source.SpatialBlend();
    const AudioListener* listener = AudioListener::Main();
    if (blend <= 0.0f || !listener)
        return;
    const Vec2 offset = source.Owner().Position() - listener->Owner().Position();
    // The listener's z counts as distance, so even a source at its exact x and y can be
    // attenuated.
    const float z = listener->PositionZ();
    const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y + z * z);
    const float attenuation = distance <= FullVolumeDistance ? 1.0f : FullVolumeDistance / distance;
    gain *= 1.0f + (attenuation - 1.0f) * blend;
    pan = distance > 1e-4f ? blend * offset.x / distance : 0.0f;
}

void AudioSystem::StartSource(AudioSource& source)
{
    // A source already started here keeps its voice and its single list entry; only the start is
    // sent again.
    if (source.m_System != this) {
        m_Started.push_back(&source);
        source.m_System = this;
        source.m_Voice = TakeVoice();
    }
    SendStart(source);
}

void AudioSystem::SendStart(AudioSource& source)
{
    VoiceStart start;
    start.clip = source.Clip();
    start.group = source.OutputGroup() ? std::string_view(source.OutputGroup()->Name()) : std::string_view();
    start.looping = source.Loop();
    ComputeGain(source, start.gain, start.pan);
    // Remembered so that Update does not send the same values again.
    source.m_SentGain = start.gain;
    source.m_SentPan = start.pan;
    m_Backend->Start(source.m_Voice, start);
}

void AudioSystem::PauseSource(AudioSource& source)
{
    if (source.m_System == this)
        m_Backend->Pause(source.m_Voice);
}

void AudioSystem::ResumeSource(AudioSource& source)
{
    if (source.m_System == this)
        m_Backend->Resume(source.m_Voice);
}

void AudioSystem::StopSource(AudioSource& source, bool reachedEnd)
{
    if (source.m_System != this)
        return;
    // The back end must be told first, since Forget resets the voice to -1. The source's state is
    // left for the caller to set.
    m_Backend->Stop(source.m_Voice, reachedEnd);
    Forget(source);
}

void AudioSystem::Forget(AudioSource& source)
{
    auto it = std::find(m_Started.begin(), m_Started.end(), &source);
    if (it != m_Started.end())
        m_Started.erase(it);
    ReleaseVoice(source.m_Voice);
    source.m_Voice = -1;
    source.m_System = nullptr;
}

void AudioSystem::Update(float unscaledSeconds)
{
    // A negative or NaN frame time counts as zero, so play times never run backwards.
    const float dt = unscaledSeconds > 0.0f ? unscaledSeconds : 0.0f;
    // Runs before the sources are checked, so a recorded sound that ends in this frame has the
    // frame's time in its total when it is stopped.
    m_Backend->Advance(dt);
    for (size_t i = 0; i < m_Started.size();) {
        AudioSource& source = *m_Started[i];
        if (source.m_State == AudioSource::State::Playing) {
            const AudioClip* clip = source.Clip();
            const double length = clip ? clip->Length() : 0.0;
            source.m_Time += dt;
            // Frame times do not add up exactly: within a sample's time of the end counts as the end.
            if (length <= 0.0 || (!source.Loop() && source.m_Time >= length - EndTolerance)) {
                // Ran out (or its clip went away): the source is stopped and its voice is free again.
                StopSource(source, length > 0.0);
                source.m_State = AudioSource::State::Stopped;
                source.m_Time = 0.0;
                continue; // the list lost this entry
            }
            // Wraps a loop: 2.5 s into a 2 s clip becomes 0.5 s. A remainder just short of the
            // end, such as 1.999995 s, is taken as the start of the next round.
            source.m_Time = std::fmod(source.m_Time, length);
            if (length - source.m_Time <= EndTolerance)
                source.m_Time = 0.0;
        }
        // Paused sources get here too, so their voice already has the right gain when they resume.
        float gain = 0.0f, pan = 0.0f;
        ComputeGain(source, gain, pan);
        // Compared with the values last sent, not those of the last frame, so a slow fade still
        // gets through once its small steps add up.
        if (std::fabs(gain - source.m_SentGain) > 1e-4f || std::fabs(pan - source.m_SentPan) > 1e-4f) {
            source.m_SentGain = gain;
            source.m_SentPan = pan;
            m_Backend->SetGain(source.m_Voice, gain, pan);
        }
        ++i;
    }
}

} // namespace engine::audio
