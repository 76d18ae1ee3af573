#include "game/abilities/gadgets/SeismicGeneratorAbility.h"

#include <array>
#include <span>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"
#include "game/abilities/gadgets/SeismicGenerator.h"
#include "game/abilities/gadgets/SeismicGeneratorEntity.h"
#include "game/core/log/Log.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

SeismicGeneratorAbility::SeismicGeneratorAbility()
{
    m_SeismicGenerators.reserve(4);
    m_CarriedItems.reserve(4);
    m_Spent.reserve(4);
    m_BlockPositions.reserve(512);
}

SeismicGeneratorAbility::~SeismicGeneratorAbility() { Clear(); }

void SeismicGeneratorAbility::Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector,
                                     InjectedCreatingPrefabsFactory& factory)
{
    m_Injector = &injector;
    m_Factory = &factory;
    for (durnhold::AbilityDescription* description : descriptions)
        if (auto* generator = dynamic_cast<SeismicGeneratorDescription*>(description)) {
            SetDescription(*generator);
            return;
        }
    Log::w("SeismicGeneratorAbility: no SeismicGeneratorDescription among the hero's abilities; the generator stays off");
}

void SeismicGeneratorAbility::SetDescription(SeismicGeneratorDescription& description)
{
    m_Description = &description;
    SetAbilityDescription(&description);
    m_UnlockConnection = description.OnUnlock.AddScoped([this] { Unlock(); });
    OnParametersChanged();
}

void SeismicGeneratorAbility::SetSpider(SpiderEntity* spider)
{
    m_Spider = spider;
    m_Undocking = spider ? spider->OnUndockingCompleted.AddScoped([this] { Respawn(); }) : engine::ScopedConnection{};
}

void SeismicGeneratorAbility::Initialize()
{
    WallEntity* wall = m_World ? m_World->Wall() : nullptr;
    m_TierChange = wall ? wall->OnChangeTier.AddScoped([this](TierEntity&, TierEntity&) { OnChangeTier(); }) : engine::ScopedConnection{};
}

engine::SceneObject* SeismicGeneratorAbility::SpawnPoint() const
{
    durnhold::Spider* view = m_Spider ? m_Spider->Spider() : nullptr;
    return view ? view->SeismicGeneratorSpawnPoint() : nullptr;
}

engine::Animator* SeismicGeneratorAbility::Spawner() const { return dynamic_cast<engine::Animator*>(m_Spawner.Get()); }

std::vector<SeismicGeneratorEntity*> SeismicGeneratorAbility::SeismicGenerators() const
{
    std::vector<SeismicGeneratorEntity*> generators;
    for (const Live& live : m_SeismicGenerators)
        generators.push_back(live.Generator.get());
    return generators;
}

void SeismicGeneratorAbility::Unlock()
{
    m_UnlockConnection = {};
    if (m_Injector) {
        std::array<ITalentContainer*, 1> self{this};
        m_Injector->ImplementContainers(std::span<ITalentContainer* const>(self));
    }
    engine::SceneObject* point = SpawnPoint();
    if (!point) {
        Log::w("SeismicGeneratorAbility: the Spider has no seismic-generator spawn point; the generator is off for this run");
        Dispose();
        return;
    }
    if (m_Description->SeismicGeneratorSpawner && m_Factory)
        m_Spawner = m_Factory->Instantiate<engine::Animator>(*m_Description->SeismicGeneratorSpawner, point->Position(), 0.0f, point);
}

void SeismicGeneratorAbility::FrameTick()
{
    m_Spent.clear();
    // A generator whose object went by other means than its ruin no longer counts; an empty hatch refills.
    bool pruned = false;
    for (std::size_t i = 0; i < m_SeismicGenerators.size();) {
        const SeismicGenerator* view = m_SeismicGenerators[i].Generator->View();
        if (view && !view->IsGone()) {
            ++i;
            continue;
        }
        SeismicGeneratorEntity& generator = *m_SeismicGenerators[i].Generator;
        m_SeismicGenerators[i].Ruin = {};
        generator.Destroy(false);
        Remove(generator);
        pruned = true;
    }
    if (pruned) {
        m_IntoSpawner = false;
        for (const Live& live : m_SeismicGenerators)
            m_IntoSpawner = m_IntoSpawner || live.Generator->IntoTheSpawner();
    }
    if (!m_Description || !m_Description->IsUnlocked() || m_IntoSpawner)
        return;
    if (engine::Time::TimeSinceLevelLoad() >= m_NextSpawnTime)
        Spawn();
}

void SeismicGeneratorAbility::Spawn()
{
    engine::Animator* spawner = Spawner();
    engine::SceneObject* point = SpawnPoint();
    if (!spawner || !point || !m_Description || !m_Description->SeismicGeneratorPrefab || !m_Factory)
        return;
    spawner->SetBool(Open, true);
    SeismicGenerator* view = m_Factory->Instantiate<SeismicGenerator>(*m_Description->SeismicGeneratorPrefab, point->Position(), 0.0f, point);
    if (!view)
        return;
    view->Init(*point, *m_Description);
    Live live;
    live.Generator = std::make_unique<SeismicGeneratorEntity>(*m_Description, *view, m_Factory, m_World, m_BlockPositions);
    SeismicGeneratorEntity& generator = *live.Generator;
    generator.SetParams(m_Lifetime, m_WaveCooldown, m_Range, m_Damage);
    live.Ruin = generator.OnRuin.AddScoped([this](SeismicGeneratorEntity& g) { Remove(g); });
    live.Take = generator.OnTake.AddScoped([this](SeismicGeneratorEntity& g) { OnTake(g); });
    m_SeismicGenerators.push_back(std::move(live));
    m_CarriedItems.push_back(&generator);
    m_IntoSpawner = true;
}

void SeismicGeneratorAbility::OnTake(SeismicGeneratorEntity& generator)
{
    for (Live& live : m_SeismicGenerators)
        if (live.Generator.get() == &generator)
            live.Take = {};
    if (engine::Animator* spawner = Spawner())
        spawner->SetBool(Open, false);
    m_IntoSpawner = false;
    m_NextSpawnTime = engine::Time::TimeSinceLevelLoad() + m_Cooldown;
}

void SeismicGeneratorAbility::Remove(SeismicGeneratorEntity& generator)
{
    std::erase(m_CarriedItems, static_cast<ICarriedItem*>(&generator));
    for (auto it = m_SeismicGenerators.begin(); it != m_SeismicGenerators.end(); ++it)
        if (it->Generator.get() == &generator) {
            m_Spent.push_back(std::move(it->Generator));
            m_SeismicGenerators.erase(it);
            return;
        }
}

void SeismicGeneratorAbility::OnParametersChanged()
{
    if (!m_Description)
        return;
    const SeismicGeneratorDescription& d = *m_Description;
    m_Cooldown = ApplyParameter(d.CooldownParam, d.Cooldown);
    m_Range = ApplyParameter(d.RangeParam, d.Range);
    m_Lifetime = ApplyParameter(d.TimeParam, d.Lifetime);
    m_Damage = ApplyParameter(d.DamageParam, d.Damage);
    m_WaveCooldown = ApplyParameter(d.WaveCooldownParam, d.WaveCooldown);
    for (Live& live : m_SeismicGenerators)
        live.Generator->SetParams(m_Lifetime, m_WaveCooldown, m_Range, m_Damage);
}

void SeismicGeneratorAbility::OnChangeTier()
{
    for (std::size_t i = 0; i < m_SeismicGenerators.size();) {
        SeismicGeneratorEntity& generator = *m_SeismicGenerators[i].Generator;
        if (generator.IntoTheSpider() || generator.IntoTheSpawner()) {
            ++i;
            continue;
        }
        m_SeismicGenerators[i].Ruin = {};
        generator.Destroy(false);
        Remove(generator);
    }
}

void SeismicGeneratorAbility::Respawn()
{
    bool removed = false;
    for (std::size_t i = 0; i < m_SeismicGenerators.size();) {
        SeismicGeneratorEntity& generator = *m_SeismicGenerators[i].Generator;
        if (!generator.IntoTheSpider() || generator.IntoTheSpawner()) {
            ++i;
            continue;
        }
        m_SeismicGenerators[i].Ruin = {};
        generator.Destroy(false);
        Remove(generator);
        removed = true;
    }
    if (removed && !m_IntoSpawner)
        Spawn();
}

void SeismicGeneratorAbility::Clear()
{
    if (engine::Animator* spawner = Spawner(); spawner && !spawner->Owner().IsDestroyed())
        spawner->Owner().OwnerScene().Destroy(spawner->Owner());
    m_Spawner.Reset();
    while (!m_SeismicGenerators.empty()) {
        SeismicGeneratorEntity& generator = *m_SeismicGenerators.front().Generator;
        m_SeismicGenerators.front().Ruin = {};
        m_SeismicGenerators.front().Take = {};
        generator.Destroy(false);
        Remove(generator);
    }
    m_CarriedItems.clear();
    m_Spent.clear();
    m_IntoSpawner = false;
}

void SeismicGeneratorAbility::Dispose()
{
    Clear();
    m_Undocking = {};
    m_TierChange = {};
    m_UnlockConnection = {};
    if (m_Description)
        m_Description->SetIsUnlocked(false);
}

} // namespace durnhold
