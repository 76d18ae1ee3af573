/*
 * Plays one sound at a time on the owner's audio source and decides when that sound is over. Play
 * clears the previous sound, sets up the source and starts the Lifetime routine, which waits for
 * the clip's end, the loop's duration or a cancellation and then empties the source's clip; an
 * empty clip is what makes the channel count as free. A looping music sound that runs out in the
 * game scene hands over to ChangeMusicClip instead, which comes back to Play after the fade-out.
 * Init has to run first, since without a source Play does nothing.
 */
#include "game/core/audio/AudioChannel.h"

#include "engine/async/Scheduler.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/core/audio/FadeMixerGroup.h"
#include "game/core/audio/GameAudioSettings.h"
#include "game/core/log/Log.h"

namespace durnhold {
namespace {
constexpr int GameSceneIndex = 3;
} // namespace

AudioChannel& AudioChannel::Init(durnhold::ChannelType channelType, GameAudioSettings* audioSettings, engine::SceneManager* scenes)
{
    m_ChannelType = channelType;
    m_Settings = audioSettings;
    m_Scenes = scenes;
    m_Source = Owner().GetComponent<engine::audio::AudioSource>();
    if (!m_Source)
        m_Source = &Owner().AddComponent<engine::audio::AudioSource>();
    if (m_Settings)
        m_Source->SetOutputGroup(channelType == durnhold::ChannelType::Music ? m_Settings->MusicGroup() : m_Settings->SoundGroup());
    return *this;
}

engine::audio::AudioClip* AudioChannel::Clip() const { return m_Source ? m_Source->Clip() : nullptr; }

void AudioChannel::Play(const AudioClipContext& clipContext, const AudioContext& audioContext, std::stop_token cancellation)
{
    // Comes before the check, so a request without a clip still silences and frees the channel.
    Stop();
    if (!m_Source || !clipContext.Clip)
        return;
    ++m_PlayCount;
    m_Source->SetClip(clipContext.Clip);
    SetContext(clipContext, audioContext);
    m_ClipStartPlayTime = engine::Time::TimeSinceLevelLoad();
    m_Source->Play();
    // Pausing has to follow the start: the source then holds the clip as paused, which Lifetime
    // waits on and SetPause(false) can resume.
    if (m_IsPaused && !clipContext.IgnorePause)
        m_Source->Pause();
    Log::iDebug([&] { return "Play audio " + clipContext.Clip->Name() + " at " + Owner().Name(); });
    m_Cancellation = cancellation;
    m_Lifetime = engine::async::Scheduler::Main().Start(*this, Lifetime(clipContext, cancellation));
}

void AudioChannel::SetContext(const AudioClipContext& clipContext, const AudioContext& audioContext)
{
    if (!m_Source)
        return;
    m_Source->SetVolume(clipContext.ClipVolume);
    Owner().SetPosition(audioContext.Position);
    m_Source->SetSpatialBlend(audioContext.Is3D ? 1.0f : 0.0f);
    m_Source->SetLoop(clipContext.Looping);
    m_IsIgnoredPause = clipContext.IgnorePause;
}

void AudioChannel::StopLifetime()
{
    if (m_Lifetime)
        engine::async::Scheduler::Main().Stop(m_Lifetime);
    m_Lifetime = {};
}

void AudioChannel::Stop()
{
    StopLifetime();
    m_Cancellation = {};
    if (m_Source) {
        m_Source->Stop();
        m_Source->SetClip(nullptr);
    }
}

void AudioChannel::SetPause(bool value)
{
    if (!m_IsIgnoredPause && m_Source) {
        if (value)
            m_Source->Pause();
        else
            m_Source->UnPause();
    }
    // Kept even when the current sound ignores pauses, so that the next Play starts paused if its
    // sound does not.
    m_IsPaused = value;
}

engine::async::Routine AudioChannel::Lifetime(AudioClipContext clipContext, std::stop_token cancellation)
{
    // Tested before Looping, so Duration plays no part for an endless sound.
    if (clipContext.InfinityLoop) {
        // Without a way to cancel it the sound simply keeps its channel until someone stops it.
        if (!cancellation.stop_possible())
            co_return;
        while (true) {
            if (cancellation.stop_requested()) {
                Stop();
                co_return;
            }
            co_await engine::async::WaitForEndOfFrame{};
        }
    }
    if (!clipContext.Looping) {
        co_await engine::async::WaitForSeconds(clipContext.Clip ? clipContext.Clip->Length() : 0.0f);
        co_await engine::async::NextFrame{};
        // A paused sound still holds its place: it is not cut off while it waits to resume.
        while (m_Source && (m_Source->IsPlaying() || m_Source->IsPaused()))
            co_await engine::async::NextFrame{};
        if (m_Source)
            m_Source->SetClip(nullptr);
        // Cleared before the event: a handler may call Play here, and clearing afterwards would
        // wipe the handle of the new sound's routine.
        m_Lifetime = {};
        if (!OnChannelRecovered.Empty())
            OnChannelRecovered.Raise(*this);
        co_return;
    }
    double counted = 0.0;
    // Time is added before each wait: with Duration 0.1 and frames of 0.04 s the sum goes 0.04,
    // 0.08, 0.12 and the loop ends after three frames.
    while (counted < clipContext.Duration) {
        counted += engine::Time::DeltaTime();
        if (cancellation.stop_possible() && cancellation.stop_requested()) {
            Stop();
            co_return;
        }
        co_await engine::async::WaitForEndOfFrame{};
    }
    const engine::Scene* active = m_Scenes ? m_Scenes->Active() : nullptr;
    if (m_ChannelType == durnhold::ChannelType::Music && active && active->BuildIndex() == GameSceneIndex && m_Settings) {
        const auto& tracks = m_Settings->GameplayMusic;
        if (!tracks.empty()) {
            // Stop is not called on this path, so the old track stays audible while it fades out.
            m_Lifetime = {};
            const auto& next = tracks[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(tracks.size())))];
            ChangeMusicClip(next, AudioContext::Default()).Forget();
            co_return;
        }
        Log::w("AdvancedAudioManager: GameAudioSettings has no GameplayMusic to follow \"" + clipContext.Clip->Name() + "\"; the music stops");
    }
    Stop();
}

engine::async::Task<void> AudioChannel::ChangeMusicClip(AudioClipContext clipContext, AudioContext audioContext)
{
    if (!m_Settings)
        co_return;
    engine::audio::AudioMixer* mixer = m_Settings->AudioMixer;
    const std::string param = m_Settings->MusicVolumeParam;
    // Read before the fade-out lowers it, as this is the level the fade-in returns to.
    const float volume = FadeMixerGroup::GetVolume(mixer, param);
    engine::async::Scheduler::Main().Start(*this, FadeMixerGroup::StartFade(mixer, 0.0f, param));
    const std::uint64_t playsBefore = m_PlayCount;
    co_await engine::async::Delay(static_cast<double>(m_Settings->FadeDuration));
    // Equal counts mean nothing else was started during the wait; if 4 became 5, the newer sound
    // keeps the channel.
    if (m_PlayCount == playsBefore)
        Play(clipContext, audioContext);
    engine::async::Scheduler::Main().Start(*this, FadeMixerGroup::StartFade(mixer, volume, param));
}

void AudioChannel::OnDestroyed()
{
    if (!OnChannelRecovered.Empty())
        OnChannelRecovered.Raise(*this);
}

} // namespace durnhold
