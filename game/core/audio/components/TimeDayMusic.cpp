/*
 * Turns each wave notice into a series of flat sounds at its owner's position; the notifier has to
 * be injected before the start, or nothing is subscribed.
 */
#include "game/core/audio/components/TimeDayMusic.h"

#include "engine/core/SceneObject.h"
#include "game/core/audio/AdvancedAudioManager.h"

namespace durnhold {

void TimeDayMusic::OnStarted()
{
    if (Foe)
        m_Waves = Foe->OnWaveSpawned().AddScoped([this](bool started) { OnWaveSpawned(started); });
}

void TimeDayMusic::OnDestroyed() { m_Waves.Disconnect(); }

void TimeDayMusic::OnWaveSpawned(bool started) { Play(started ? StartNightSound : StartDaySound).Forget(); }

// The reference is used again after each wait, so audio must be a member of this component and not
// a temporary.
engine::async::Task<void> TimeDayMusic::Play(const TimeAudio& audio)
{
    // The series stops with the component (the task is owned by it).
    for (int i = 0; i < audio.PlayingCount && IsActiveAndEnabled(); ++i) {
        AdvancedAudioManager::Play(audio.Context, AudioContext(Owner().Position(), false));
        co_await engine::async::Delay(audio.TimeBetweenPlaying);
    }
}

} // namespace durnhold
