#pragma once
// Stops a particle effect while the game is paused: a playing effect is stopped and its object switched off
// at the pause, and switched on again at the resume; an effect that had stopped already stays as it is.
#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/time/TimeEntity.h"

namespace durnhold {

class TimeDependencyParticleSystem final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TimeDependencyParticleSystem)

    void Inject(TimeEntity* time) { Time = time; }

    template <class V>
    void Describe(V&)
    {
    }

    bool IsPlaying() const { return m_IsPlaying; }
    void OnPauseStateChanged(bool paused);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    TimeEntity* Time = nullptr;
    engine::Ref<engine::ParticleSystem> m_Particles;
    engine::ScopedConnection m_Pause;
    bool m_IsPlaying = false;
};

} // namespace durnhold
