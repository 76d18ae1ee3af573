#include "game/abilities/gadgets/DocStationAbility.h"

#include <cmath>
#include <span>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"
#include "game/abilities/drill/UnitDrillingEntity.h"
#include "game/abilities/gadgets/DocStation.h"
#include "game/abilities/gadgets/DocStationEntity.h"
#include "game/core/log/Log.h"
#include "game/hero/PlayerEntity.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/IUnitEntity.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {

DocStationAbility::DocStationAbility()
{
    m_DocStations.reserve(4);
    m_CarriedItems.reserve(4);
    m_Spent.reserve(4);
}

DocStationAbility::~DocStationAbility()
{
    // The hero service may be going too: the bonus withdrawn here reaches only the hero unit.
    m_Lookup = nullptr;
    Clear();
}

void DocStationAbility::Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector,
                               InjectedCreatingPrefabsFactory& factory)
{
    m_Injector = &injector;
    m_Factory = &factory;
    for (durnhold::AbilityDescription* description : descriptions)
        if (auto* station = dynamic_cast<DocStationDescription*>(description)) {
            SetDescription(*station);
            return;
        }
    Log::w("DocStationAbility: no DocStationDescription among the hero's abilities; the dock station stays off");
}

void DocStationAbility::SetDescription(DocStationDescription& description)
{
    m_Description = &description;
    SetAbilityDescription(&description);
    m_UnlockConnection = description.OnUnlock.AddScoped([this] { Unlock(); });
    OnParametersChanged();
}

void DocStationAbility::SetSpider(SpiderEntity* spider)
{
    m_Spider = spider;
    m_Undocking = spider ? spider->OnUndockingCompleted.AddScoped([this] { Respawn(); }) : engine::ScopedConnection{};
}

void DocStationAbility::InjectHero(PlayerEntity& player, IUnitEntity* hero)
{
    m_Player = &player;
    m_Hero = hero;
}

void DocStationAbility::SetFuncSet(std::function<IPlayerAbility*(std::type_index)> lookup) { m_Lookup = std::move(lookup); }

UnitDrillingEntity* DocStationAbility::Drilling() const
{
    return m_Lookup ? dynamic_cast<UnitDrillingEntity*>(m_Lookup(typeid(UnitDrillingEntity))) : nullptr;
}

void DocStationAbility::Initialize()
{
    WallEntity* wall = m_World ? m_World->Wall() : nullptr;
    m_TierChange = wall ? wall->OnChangeTier.AddScoped([this](TierEntity&, TierEntity&) { OnChangeTier(); }) : engine::ScopedConnection{};
}

engine::SceneObject* DocStationAbility::SpawnPoint() const
{
    durnhold::Spider* view = m_Spider ? m_Spider->Spider() : nullptr;
    return view ? view->DocStantionSpawnPoint() : nullptr;
}

engine::Animator* DocStationAbility::Spawner() const { return dynamic_cast<engine::Animator*>(m_Spawner.Get()); }

std::vector<DocStationEntity*> DocStationAbility::DocStations() const
{
    std::vector<DocStationEntity*> stations;
    for (const Live& live : m_DocStations)
        stations.push_back(live.Station.get());
    return stations;
}

void DocStationAbility::Unlock()
{
    m_UnlockConnection = {};
    if (m_Injector) {
        std::array<ITalentContainer*, 1> self{this};
        m_Injector->ImplementContainers(std::span<ITalentContainer* const>(self));
    }
    engine::SceneObject* point = SpawnPoint();
    if (!point) {
        Log::w("DocStationAbility: the Spider has no dock-station spawn point; the dock station is off for this run");
        Dispose();
        return;
    }
    if (m_Description->DocStationSpawner && m_Factory)
        m_Spawner = m_Factory->Instantiate<engine::Animator>(*m_Description->DocStationSpawner, point->Position(), 0.0f, point);
}

void DocStationAbility::FrameTick()
{
    m_Spent.clear();
    // A station whose object went by other means than its own ruin no longer counts; an empty hatch refills.
    bool pruned = false;
    for (std::size_t i = 0; i < m_DocStations.size();) {
        const DocStation* view = m_DocStations[i].Station->View();
        if (view && !view->IsGone()) {
            ++i;
            continue;
        }
        DocStationEntity& station = *m_DocStations[i].Station;
        m_DocStations[i].Ruin = {};
        station.Destroy(false);
        Remove(station);
        pruned = true;
    }
    if (pruned) {
        m_DocStationIntoSpawner = false;
        for (const Live& live : m_DocStations)
            m_DocStationIntoSpawner = m_DocStationIntoSpawner || live.Station->IntoTheSpawner();
    }
    if (!m_Description || !m_Description->IsUnlocked() || m_DocStationIntoSpawner)
        return;
    if (engine::Time::TimeSinceLevelLoad() >= m_NextSpawnTime)
        Spawn();
}

void DocStationAbility::Spawn()
{
    engine::Animator* spawner = Spawner();
    engine::SceneObject* point = SpawnPoint();
    if (!spawner || !point || !m_Description || !m_Description->DocStationPrefab || !m_Factory)
        return;
    spawner->SetBool(Open, true);
    DocStation* view = m_Factory->Instantiate<DocStation>(*m_Description->DocStationPrefab, point->Position(), 0.0f, &spawner->Owner());
    if (!view)
        return;
    view->Init(*point, *m_Description);
    Live live;
    live.Station = std::make_unique<DocStationEntity>(*view, m_Player);
    DocStationEntity& station = *live.Station;
    station.SetParams(m_DocStationLifetime, m_DocStationRange);
    live.Ruin = station.OnRuin.AddScoped([this](DocStationEntity& s) { OnRuin(s); });
    live.Take = station.OnTake.AddScoped([this](DocStationEntity& s) { OnTake(s); });
    live.Buff = station.OnBuff.AddScoped([this](bool state) { OnBuff(state); });
    m_DocStations.push_back(std::move(live));
    m_CarriedItems.push_back(&station);
    m_DocStationIntoSpawner = true;
}

void DocStationAbility::OnTake(DocStationEntity& station)
{
    for (Live& live : m_DocStations)
        if (live.Station.get() == &station)
            live.Take = {};
    if (engine::Animator* spawner = Spawner())
        spawner->SetBool(Open, false);
    m_DocStationIntoSpawner = false;
    m_NextSpawnTime = engine::Time::TimeSinceLevelLoad() + m_Cooldown;
}

void DocStationAbility::OnRuin(DocStationEntity& station) { Remove(station); }

void DocStationAbility::Remove(DocStationEntity& station)
{
    std::erase(m_CarriedItems, static_cast<ICarriedItem*>(&station));
    for (auto it = m_DocStations.begin(); it != m_DocStations.end(); ++it)
        if (it->Station.get() == &station) {
            it->Ruin = {};
            it->Take = {};
            // The bonus it withdrew on its way out has been counted; later raises are none.
            m_Spent.push_back(std::move(it->Station));
            m_DocStations.erase(it);
            return;
        }
}

void DocStationAbility::OnBuff(bool state)
{
    const int before = m_BuffStack;
    m_BuffStack += state ? 1 : -1;
    UnitDrillingEntity* drill = Drilling();
    IUnitEntity* hero = m_Hero.Get();
    if (before <= 0 && m_BuffStack > 0) {
        if (drill)
            drill->SetCustomDamageModifier(drill->CustomDamageModifier() + m_DocStationDamage);
        if (hero)
            hero->SetMovingSpeedModifier(hero->MovingSpeedModifier() + m_DocStationSpeed);
        m_LastDamage = m_DocStationDamage;
        m_LastSpeed = m_DocStationSpeed;
    } else if (before > 0 && m_BuffStack <= 0) {
        if (drill)
            drill->SetCustomDamageModifier(drill->CustomDamageModifier() - m_DocStationDamage);
        if (hero)
            hero->SetMovingSpeedModifier(hero->MovingSpeedModifier() - m_DocStationSpeed);
    }
}

void DocStationAbility::AddParameter(TalentParameterTag* tag, float value)
{
    SetParameter(tag, value);
    OnParametersChanged();
}

void DocStationAbility::OnParametersChanged()
{
    if (!m_Description)
        return;
    const DocStationDescription& d = *m_Description;
    m_Cooldown = ApplyParameter(d.CooldownParam, d.Cooldown);
    m_DocStationRange = ApplyParameter(d.SizeParam, d.Range);
    m_DocStationLifetime = ApplyParameter(d.TimeParam, d.Lifetime);
    m_DocStationSpeed = ApplyParameter(d.SpeedParam, d.SpeedEfficiency);
    // Whole multiples only: the default 0.3 adds no drill damage until talents bring the sum to 1.
    m_DocStationDamage = static_cast<int>(std::trunc(d.DamageEfficiency + AccumulateParameter(d.DamageParam)));
    for (Live& live : m_DocStations)
        live.Station->SetParams(m_DocStationLifetime, m_DocStationRange);
    if (m_BuffStack > 0) {
        if (IUnitEntity* hero = m_Hero.Get())
            hero->SetMovingSpeedModifier(hero->MovingSpeedModifier() - m_LastSpeed + m_DocStationSpeed);
        if (UnitDrillingEntity* drill = Drilling())
            drill->SetCustomDamageModifier(drill->CustomDamageModifier() - m_LastDamage + m_DocStationDamage);
    }
    m_LastDamage = m_DocStationDamage;
    m_LastSpeed = m_DocStationSpeed;
}

void DocStationAbility::OnChangeTier()
{
    for (std::size_t i = 0; i < m_DocStations.size();) {
        DocStationEntity& station = *m_DocStations[i].Station;
        if (station.IntoTheSpider() || station.IntoTheSpawner()) {
            ++i;
            continue;
        }
        m_DocStations[i].Ruin = {};
        station.Destroy(false);
        Remove(station);
    }
}

void DocStationAbility::Respawn()
{
    bool removed = false;
    for (std::size_t i = 0; i < m_DocStations.size();) {
        DocStationEntity& station = *m_DocStations[i].Station;
        if (!station.IntoTheSpider() || station.IntoTheSpawner()) {
            ++i;
            continue;
        }
        m_DocStations[i].Ruin = {};
        m_DocStations[i].Take = {};
        station.Destroy(false);
        Remove(station);
        removed = true;
    }
    if (removed && !m_DocStationIntoSpawner)
        Spawn();
}

void DocStationAbility::Clear()
{
    if (engine::Animator* spawner = Spawner(); spawner && !spawner->Owner().IsDestroyed())
        spawner->Owner().OwnerScene().Destroy(spawner->Owner());
    m_Spawner.Reset();
    for (std::size_t i = 0; i < m_DocStations.size();) {
        DocStationEntity& station = *m_DocStations[i].Station;
        m_DocStations[i].Ruin = {};
        m_DocStations[i].Take = {};
        station.Destroy(false); // withdraws its bonus
        Remove(station);
    }
    m_DocStations.clear();
    m_CarriedItems.clear();
    m_Spent.clear();
    m_DocStationIntoSpawner = false;
}

void DocStationAbility::Dispose()
{
    Clear();
    m_Undocking = {};
    m_TierChange = {};
    m_UnlockConnection = {};
    if (m_Description)
        m_Description->SetIsUnlocked(false);
}

} // namespace durnhold
