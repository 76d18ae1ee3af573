#include "game/abilities/gadgets/SeismicGeneratorEntity.h"

#include <algorithm>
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
    : m_Description(description), m_View(&view), m_Factory(factory), m_World(world), m_BlockPositions(blockPositions)
{
    m_Exit = view.OnExitFromSpider.AddScoped([this] { TryActivate(); });
    m_Drop = view.OnDrop.AddScoped([this] { OnDropSeismicGenerator(); });
    m_Pick = view.OnPick.AddScoped([this] { OnPickSeismicGenerator(); });
    m_Take = view.OnTakeFromSpawner.AddScoped([this] { OnTakeFromSpawner(); });
    view.SetPickCondition([this] { return !m_PickLocked; });
}

SeismicGeneratorEntity::~SeismicGeneratorEntity()
{
    // Neither the timer nor a waiting wave wakes into a generator that is gone.
    if (m_LifetimeToken)
        m_LifetimeToken->request_stop();
    if (SeismicGenerator* view = m_View.Get())
        view->SetPickCondition({});
}

void SeismicGeneratorEntity::SetParams(float lifetime, float waveCooldown, float range, float damage)
{
    LifetimeMax = lifetime;
    WaveCooldown = waveCooldown;
    Range = range;
    Damage = damage;
}

engine::Vec2 SeismicGeneratorEntity::Position() const
{
    const SeismicGenerator* view = m_View.Get();
    return view ? view->Position() : engine::Vec2{};
}

bool SeismicGeneratorEntity::IntoTheSpider() const
{
    const SeismicGenerator* view = m_View.Get();
    return view && view->IntoTheSpider();
}

bool SeismicGeneratorEntity::IntoTheSpawner() const
{
    const SeismicGenerator* view = m_View.Get();
    return view && view->IntoTheSpawner();
}

void SeismicGeneratorEntity::PushOut(engine::Vec3 position, float force)
{
    SeismicGenerator* view = m_View.Get();
    if (force == 0.0f || !view)
        return;
    view->PushToDirection(engine::Vec2{position.x, position.y} - view->Position(), force);
    if (view->IntoTheSpawner())
        view->TakeFromSpawner();
}

void SeismicGeneratorEntity::OnTakeFromSpawner()
{
    OnTake.Raise(*this);
    if (m_IsDestroyed || m_LifetimeToken)
        return;
    m_LifetimeToken.emplace();
    m_Timer = LifeTimer(m_View, m_LifetimeToken->get_token());
}

void SeismicGeneratorEntity::TryActivate()
{
    if (!m_IsPicked)
        Activate();
}

void SeismicGeneratorEntity::Activate()
{
    if (SeismicGenerator* view = m_View.Get())
        view->SetActive(true);
    m_IsActive = true;
}

void SeismicGeneratorEntity::OnPickSeismicGenerator()
{
    SeismicGenerator* view = m_View.Get();
    if (m_PickLocked || !view)
        return;
    if (m_IsActive)
        view->SetActive(false);
    m_IsPicked = true;
    m_IsActive = false;
}

void SeismicGeneratorEntity::OnDropSeismicGenerator()
{
    m_IsPicked = false;
    if (SeismicGenerator* view = m_View.Get(); view && !view->IntoTheSpider())
        Activate();
}

// Bound to the view and to the generator's token.
engine::async::Task<void> SeismicGeneratorEntity::LifeTimer(engine::Ref<SeismicGenerator> view, std::stop_token token)
{
    for (;;) {
        const double t0 = engine::Time::TimeSinceLevelLoad();
        co_await engine::async::Delay(TimerDelay / 1000.0, token);
        if (token.stop_requested() || !view)
            co_return;
        // Held time does not count; a scene load restarting the clock counts nothing rather than taking life back.
        if (!m_IsPicked)
            m_Lifetime += static_cast<float>(std::max(0.0, engine::Time::TimeSinceLevelLoad() - t0));
        if (m_IsActive && m_Lifetime >= m_LastWaveSpawnTime + WaveCooldown)
            m_Wave = Wave(m_View, token);
        if (m_Lifetime > LifetimeMax) {
            Destroy(true);
            co_return;
        }
    }
}

// Bound to the view and to the generator's token: a generator ruined while its wave runs breaks nothing.
engine::async::Task<void> SeismicGeneratorEntity::Wave(engine::Ref<SeismicGenerator> view, std::stop_token token)
{
    SeismicGenerator* live = view.Get();
    if (!live)
        co_return;
    const float duration = SeismicWave::Play(m_Particle, m_Factory, m_Description.Wave, live->Position(), live->WaveSound);
    m_LastWaveSpawnTime = m_Lifetime;
    ++m_WavesStarted;
    const double ts = engine::Time::TimeSinceLevelLoad();
    for (;;) {
        const double remaining = ts + duration - engine::Time::TimeSinceLevelLoad();
        if (remaining < 0.0)
            break;
        co_await engine::async::Delay(std::floor(remaining * 1000.0) / 1000.0, token);
        co_await engine::async::Yield{};
    }
    live = view.Get();
    if (!live || live->IsGone() || token.stop_requested())
        co_return;
    SeismicWave::Stop(m_Particle);
    SeismicWave::Strike(m_World, m_BlockPositions, live->Position(), static_cast<int>(std::trunc(Range)), /*isStopIfUnbreakableBlock*/ false,
                        static_cast<int>(std::trunc(Damage)));
    ++m_WavesStruck;
    Log::iDebug([&] {
        return fmt::format("Damage: {0}, Lifetime: {1}, LifetimeMax: {2}, Range: {3}, WaveCooldown: {4}", Damage, m_Lifetime, LifetimeMax,
                           Range, WaveCooldown);
    });
}

void SeismicGeneratorEntity::Unsubscribe()
{
    m_Exit.Disconnect();
    m_Drop.Disconnect();
    m_Pick.Disconnect();
    m_Take.Disconnect();
}

void SeismicGeneratorEntity::Destroy(bool showFx)
{
    if (m_IsDestroyed)
        return;
    m_IsDestroyed = true;
    if (m_LifetimeToken)
        m_LifetimeToken->request_stop();
    m_IsActive = false;
    OnRuin.Raise(*this);
    if (SeismicGenerator* view = m_View.Get(); view && !view->IsGone()) {
        Unsubscribe();
        view->SetPickCondition({});
        if (showFx)
            view->ShowRuinFx();
        view->DestroyObject();
    }
}

} // namespace durnhold
