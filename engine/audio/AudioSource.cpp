/*
 * Keeps a source's play state and position and passes each change on to the audio system it is
 * attached to. Without a system the state still changes, but nothing is asked to sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Math.h"

namespace engine::audio {

AudioSource::~AudioSource()
{
    if (m_System)
        m_System->Forget(*this);
}

AudioClip* AudioSource::Clip() const { return m_Clip; }

void AudioSource::SetClip(AudioClip* clip)
{
    if (m_Clip == clip)
        return;
    Stop();
    m_Clip = clip;
}

void AudioSource::SetVolume(float volume) { m_Volume = Clamp01(volume); }

void AudioSource::SetSpatialBlend(float blend) { m_SpatialBlend = Clamp01(blend); }

void AudioSource::Play()
{
    AudioSystem* system = AudioSystem::Current();
    const AudioClip* clip = m_Clip;
    // A source attached to a system other than the current one is stopped there first and then
    // carries on to the start below; in the other cases it ends here, stopped.
    if (!clip || !clip->IsPlayable() || IsDestroyed() || (m_System && m_System != system)) {
        Stop();
        if (!clip || !clip->IsPlayable() || IsDestroyed())
            return;
    }
    m_State = State::Playing;
    m_Time = 0.0;
    // A restart keeps its voice: the system starts the clip again where it already sounds.
    if (system)
        system->StartSource(*this);
}

void AudioSource::Pause()
{
    if (m_State != State::Playing)
        return;
    m_State = State::Paused;
    if (m_System)
        m_System->PauseSource(*this);
}

void AudioSource::UnPause()
{
    if (m_State != State::Paused)
        return;
    m_State = State::Playing;
    if (m_System)
        m_System->ResumeSource(*this);
}

void AudioSource::Stop()
{
    if (m_System)
        m_System->StopSource(*this, false);
    m_State = State::Stopped;
    m_Time = 0.0;
}

// This stops rather than pauses: the position returns to 0, and a later UnPause finds nothing to
// resume.
void AudioSource::OnDisabled() { Stop(); }

void AudioSource::OnDestroyed() { Stop(); }

} // namespace engine::audio
