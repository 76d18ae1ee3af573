#pragma once
// Pauses the listed kinds of sound channel while the game clock is paused and resumes them when it runs
// again; when it goes, its kinds are resumed whatever the clock says, so no channel stays paused for good.
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/audio/ChannelType.h"
#include "game/core/time/TimeEntity.h"

namespace durnhold {

class TimePausedAudioProvider final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TimePausedAudioProvider)

    std::vector<ChannelType> PausedChannels;

    void Inject(TimeEntity* time) { Time = time; }

    template <class V>
    void Describe(V& v)
    {
        v("PausedChannels", PausedChannels);
    }

    void OnChangePauseState(bool state);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    TimeEntity* Time = nullptr;
    engine::ScopedConnection m_Pause;
};

} // namespace durnhold
