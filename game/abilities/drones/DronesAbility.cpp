/*
 * Creates and drives the hero's drones and carries talent values to them. Unlocking the
 * description makes the first drone, and later parameter changes can add more. Tick then moves
 * each drone and lets it attack for as long as the description stays unlocked. Cooldown and burst
 * size are computed once per parameter change, cached here and copied into the entities, so a
 * drone made later starts with the current values.
 */
#include "game/abilities/drones/DronesAbility.h"

#include <array>
#include <cmath>
#include <span>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/abilities/drones/Drone.h"
#include "game/abilities/drones/DronesWaypoints.h"
#include "game/core/log/Log.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"

namespace durnhold {

void DronesAbility::Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector,
                           InjectedCreatingPrefabsFactory& factory)
{
    m_Injector = &injector;
    m_Factory = &factory;
    m_Drones.reserve(4);
    for (durnhold::AbilityDescription* description : descriptions)
        if (auto* drones = dynamic_cast<DronesDescription*>(description)) {
            SetDescription(*drones);
            return;
        }
    Log::w("DronesAbility: no DronesDescription among the hero's abilities; the drones stay off");
}

void DronesAbility::SetDescription(DronesDescription& description)
{
    m_Description = &description;
    SetAbilityDescription(&description);
    m_UnlockConnection = description.OnUnlock.AddScoped([this] { Unlock(); });
    // Fills the cached values from the description now, before a drone can be made from them.
    OnParametersChanged();
}

void DronesAbility::SetSpider(SpiderEntity* spider) { m_Spider = spider; }

void DronesAbility::SetEnemyRoster(IEnemyRoster* roster)
{
    m_Foe = roster;
    // Existing drones are updated here; later ones receive both services in SpawnDrone.
    for (const auto& drone : m_Drones)
        drone->Inject(m_Foe, m_Boss);
}

void DronesAbility::SetBossTargets(IBossTargets* boss)
{
    m_Boss = boss;
    for (const auto& drone : m_Drones)
        drone->Inject(m_Foe, m_Boss);
}

DronesWaypoints* DronesAbility::Waypoints() const
{
    durnhold::Spider* body = m_Spider ? m_Spider->Spider() : nullptr;
    return body ? body->Owner().GetComponentInChildren<DronesWaypoints>(/*includeInactive*/ true) : nullptr;
}

void DronesAbility::Unlock()
{
    // Dropping the subscription makes the unlock a single event; m_IsUnlocked covers direct calls.
    m_UnlockConnection = {};
    if (m_IsUnlocked)
        return;
    // Dispose also sets the description back to not unlocked, so Tick stays idle when there is
    // nowhere to patrol or the ability is locked.
    if (!m_Spider || !Waypoints() || m_IsLocked) {
        Dispose();
        return;
    }
    // The first drone comes before the talents already taken are applied, so it keeps path 0 and each
    // drone-quantity talent adds the next one.
    m_IsUnlocked = true;
    SpawnDrone();
    // OnParametersChanged adds drones only while m_IsUnlocked is set, so the flag must be up
    // before the injector runs.
    if (m_Injector) {
        std::array<ITalentContainer*, 1> self{this};
        m_Injector->ImplementContainers(std::span<ITalentContainer* const>(self));
    }
}

void DronesAbility::ApplyParams(DroneEntity& drone) const
{
    drone.AttackCooldown = m_AttackCooldown;
    drone.BulletsInRow = m_BulletsInRow;
    if (m_Description) {
        drone.AttackDelayInRow = m_Description->AttackDelayInRow;
        drone.SqrMaxRange = m_Description->MaxAttackRange * m_Description->MaxAttackRange;
    }
}

void DronesAbility::SpawnDrone()
{
    DronesWaypoints* waypoints = Waypoints();
    if (!m_Description || !m_Factory || !waypoints)
        return;
    engine::SceneObject* parent = waypoints->DronesParent();
    if (!parent) {
        Log::e("DronesAbility: the Spider's DronesWaypoints has no DronesParent; no drone is made");
        return;
    }
    if (!m_Description->DronePrefab) {
        Log::e("DronesAbility: " + m_Description->AssetPath() + " has no DronePrefab; no drone is made");
        return;
    }
    Drone* drone = m_Factory->Instantiate<Drone>(*m_Description->DronePrefab, parent->Position(), 0.0f, parent);
    if (!drone)
        return;
    // The number of existing drones is the new one's path index, so this must be read before the
    // push: with one drone present, the second takes path 1. Past the last path, GetWaypointsList
    // falls back to path 0.
    const auto path = waypoints->GetWaypointsList(static_cast<int>(m_Drones.size()));
    // The entity copies the path but keeps a view of Priority and the address of Shot, so the
    // description must outlive the drones.
    auto entity = std::make_unique<DroneEntity>(*drone, path, m_Description->Priority, &m_Description->Shot);
    entity->Inject(m_Foe, m_Boss);
    ApplyParams(*entity);
    entity->SetDescription(m_Description->Projectile, this);
    m_Drones.push_back(std::move(entity));
}

void DronesAbility::Tick()
{
    if (!m_Description || !m_Description->IsUnlocked())
        return;
    for (const auto& drone : m_Drones) {
        // Moving first means that Attack measures its range from this frame's place.
        drone->Move();
        drone->Attack();
    }
}

void DronesAbility::OnParametersChanged()
{
    if (!m_Description)
        return;
    m_AttackCooldown = ApplyParameter(m_Description->CooldownParam, m_Description->AttackCooldown);
    // Truncation drops fractions toward zero: 3 bullets with a sum of 1.9 give 4, and with a sum
    // of -0.5 they stay 3.
    m_BulletsInRow = m_Description->BulletsInRow + static_cast<int>(std::trunc(AccumulateParameter(m_Description->BulletsQuantityParam)));
    for (const auto& drone : m_Drones)
        ApplyParams(*drone);
    // Each talent carrying the parameter adds exactly one drone, whatever its value.
    if (m_IsUnlocked && m_Description->DroneQuantityParam && HasParameter(m_Description->DroneQuantityParam)) {
        // The parameter is used up here; left in place, it would add another drone at every later
        // parameter change.
        RemoveParameter(m_Description->DroneQuantityParam);
        SpawnDrone();
    }
}

float DronesAbility::GetDamage(engine::Vec2 range, const TalentParameterTag* tag) const
{
    // The bounds may come in either order: a range of (8, 5) gives low 5 and high 8, and a draw of
    // 0.5 yields 6.5 before talents.
    const float low = range.x < range.y ? range.x : range.y;
    const float high = range.x < range.y ? range.y : range.x;
    const float v = low + static_cast<float>(engine::Random::Global().NextDouble()) * (high - low);
    return ApplyParameter(tag, v);
}

void DronesAbility::Dispose()
{
    // Destroy removes the scene objects as well; the entity's destructor alone only stops its
    // burst.
    for (const auto& drone : m_Drones)
        drone->Destroy();
    m_Drones.clear();
    m_IsUnlocked = false;
    m_UnlockConnection = {};
    if (m_Description)
        m_Description->SetIsUnlocked(false);
}

} // namespace durnhold
