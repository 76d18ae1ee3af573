#pragma once
// The game scene's stingers: one when a night wave begins, another when it is over, each played a number of
// times with a pause of real time between plays (it runs on while the game is paused). A new change starts
// a new series; series already running go on while the component is active and enabled.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/core/audio/IWaveNotifier.h"

namespace durnhold {

struct TimeAudio {
    AudioClipContext Context;
    int PlayingCount = 1;           // how many times to play
    float TimeBetweenPlaying = 0.0f; // s of real time between plays

    template <class V>
    void Describe(V& v)
    {
        v("Context", Context);
        v("PlayingCount", PlayingCount);
        v("TimeBetweenPlaying", TimeBetweenPlaying);
    }
};

class TimeDayMusic final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TimeDayMusic)

    TimeAudio StartDaySound;
    TimeAudio StartNightSound;

    void Inject(IWaveNotifier* foe) { Foe = foe; }

    template <class V>
    void Describe(V& v)
    {
        v("StartDaySound", StartDaySound);
        v("StartNightSound", StartNightSound);
    }

    void OnWaveSpawned(bool started);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    engine::async::Task<void> Play(const TimeAudio& audio);

    IWaveNotifier* Foe = nullptr;
    engine::ScopedConnection m_Waves;
};

} // namespace durnhold
