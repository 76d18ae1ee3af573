/*
 * Follows the game clock's pause signal from creation to destruction. The pause branch records in
 * m_IsPlaying whether the effect was running, and the resume branch goes by that record alone.
 */
#include "game/core/components/TimeDependencyParticleSystem.h"

#include "engine/core/SceneObject.h"
#include "game/core/log/Log.h"

namespace durnhold {

void TimeDependencyParticleSystem::OnCreated()
{
    m_Particles = Owner().GetComponent<engine::ParticleSystem>();
    if (!m_Particles)
        Log::e("TimeDependencyParticleSystem on \"" + Owner().Name() + "\": no particle system on its object");
    // The clock must be injected before this hook runs, as nothing subscribes to it later.
    if (Time)
        m_Pause = Time->OnPauseStateChanged.AddScoped([this](bool paused) { OnPauseStateChanged(paused); });
    else
        Log::e("TimeDependencyParticleSystem on \"" + Owner().Name() + "\": no game clock was given; it does not stop with the pause");
}

void TimeDependencyParticleSystem::OnDestroyed() { m_Pause.Disconnect(); }

void TimeDependencyParticleSystem::OnPauseStateChanged(bool paused)
{
    if (paused) {
        engine::ParticleSystem* particles = m_Particles.Get();
        // Read before Stop, because the resume depends on it; a missing particle system counts as
        // not playing.
        m_IsPlaying = particles && particles->IsPlaying();
        if (!m_IsPlaying)
            return;
        particles->Stop();
        Owner().SetActive(false);
    } else if (m_IsPlaying) {
        Owner().SetActive(true);
    }
}

} // namespace durnhold
