/*
 * Runs one generator's waves on its own lifetime clock. A lifetime step that finds the cooldown
 * over starts the Wave coroutine, which plays the effect, waits out its duration on the level
 * clock, then strikes the blocks. Steps go on during that wait, so the view has to be looked up
 * again before the strike.
 */
#include "game/abilities/gadgets/SeismicGeneratorEntity.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/async/Yield.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/abilities/gadgets/SeismicGenerator.h"
#include "game/abilities/gadgets/SeismicGeneratorDescription.h"
#include "game/abilities/gadgets/SeismicWave.h"
#include "game/core/log/Log.h"

namespace durnhold {

SeismicGeneratorEntity::SeismicGeneratorEntity(const SeismicGeneratorDescription& description, SeismicGenerator& view,
                                               InjectedCreatingPrefabsFactory* factory, WorldEntity* world,
                                               std::vector<engine::Vec3Int>& blockPositions)
    : CarriedGadgetEntity(view), m_Description(description), m_Factory(factory), m_World(world), m_BlockPositions(blockPositions)
{
}

void SeismicGeneratorEntity::SetParams(float lifetime, float waveCooldown, float range, float damage)
{
    LifetimeMax = lifetime;
    WaveCooldown = waveCooldown;
    Range = range;
    Damage = damage;
}

SeismicGenerator* SeismicGeneratorEntity::View() const { return static_cast<SeismicGenerator*>(GadgetView()); }

void SeismicGeneratorEntity::SwitchView(bool on) { View()->SetActive(on); }

void SeismicGeneratorEntity::ShowRuinFx() { View()->ShowRuinFx(); }

void SeismicGeneratorEntity::OnLifetimeStep(std::stop_token token)
{
    // The last wave time starts at 0, so with a WaveCooldown of 7 the first wave comes at 7 s of
    // life, not at once.
    if (m_IsActive && m_Lifetime >= m_LastWaveSpawnTime + WaveCooldown)
        m_Wave = Wave(View(), token);
}

// Bound to the view and to the generator's token: a generator ruined while its wave runs breaks nothing.
engine::async::Task<void> SeismicGeneratorEntity::Wave(engine::Ref<SeismicGenerator> view, std::stop_token token)
{
    SeismicGenerator* live = view.Get();
    if (!live)
        co_return;
    const float duration = SeismicWave::Play(m_Particle, m_Factory, m_Description.Wave, live->Position(), live->WaveSound);
    // Recorded before the first wait; otherwise the steps taken while the wave runs would still
    // find it due and start more.
    m_LastWaveSpawnTime = m_Lifetime;
    ++m_WavesStarted;
    const double ts = engine::Time::TimeSinceLevelLoad();
    for (;;) {
        const double remaining = ts + duration - engine::Time::TimeSinceLevelLoad();
        if (remaining < 0.0)
            break;
        // The delay is cut to whole milliseconds, so it can end early: 1.2345 s left waits 1.234,
        // and the loop comes round for the rest. The Yield lets the clock advance when the cut
        // delay is 0.
        co_await engine::async::Delay(std::floor(remaining * 1000.0) / 1000.0, token);
        co_await engine::async::Yield{};
    }
    live = view.Get();
    if (!live || live->IsGone() || token.stop_requested())
        co_return;
    SeismicWave::Stop(m_Particle);
    // Position, Range and Damage are read now, not at the wave's start, so a move or a talent
    // gained meanwhile counts. Fractions are dropped: Range 7.9 strikes radius 7.
    SeismicWave::Strike(m_World, m_BlockPositions, live->Position(), static_cast<int>(std::trunc(Range)), /*isStopIfUnbreakableBlock*/ false,
                        static_cast<int>(std::trunc(Damage)));
    ++m_WavesStruck;
    Log::iDebug([&] {
        return fmt::format("Damage: {0}, Lifetime: {1}, LifetimeMax: {2}, Range: {3}, WaveCooldown: {4}", Damage, m_Lifetime, LifetimeMax,
                           Range, WaveCooldown);
    });
}

} // namespace durnhold
