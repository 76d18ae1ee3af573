/*
 * Keeps the list of built towers, hands each its projectile and firing numbers, and on a tick lets
 * the ones near the Spider attack. Talent changes flow through OnParametersChanged into this
 * kind's own values and on into the live towers. A tower is given this object when it is built and
 * again when it attacks, and through it come targets, presence checks and damage rolls. The
 * entries in m_Turrets do not own their towers and are not removed, so every loop skips those that
 * no longer resolve.
 */
#include "game/abilities/replicators/TurretReplicatorEntity.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/abilities/replicators/TurretReplicator.h"
#include "game/abilities/replicators/TurretReplicatorDescription.h"
#include "game/core/log/Log.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/IBossTargets.h"
#include "game/units/IEnemyRoster.h"
#include "game/units/ITransform.h"
#include "game/units/UnitEntity.h"

namespace durnhold {
namespace {
constexpr float PriorityDistanceSqr = 10000.0f; // the priority kinds count within 100 world units
} // namespace

TurretReplicatorEntity::~TurretReplicatorEntity()
{
    // The towers stay with the scene; they must not fire with the talents of a kind that is gone.
    for (const auto& t : m_Turrets)
        if (TurretReplicator* tower = t.Get())
            tower->Detach();
}

void TurretReplicatorEntity::Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector)
{
    Setup(Find<TurretReplicatorDescription>(descriptions, "TurretReplicatorDescription"), &injector);
}

// The description is stored first because OnParametersChanged returns early without it; the
// closing call then fills in the limit modifier, cost and cooldown.
void TurretReplicatorEntity::Setup(TurretReplicatorDescription* description, TalentInjector* injector)
{
    m_Description = description;
    SetReplicatorDescription(description, injector);
    OnParametersChanged();
}

void TurretReplicatorEntity::SetBossTargets(IBossTargets* boss)
{
    m_Boss = boss;
    // The old connection goes first, so a boss that was replaced, or swapped for null, no longer
    // reaches this object.
    m_BossConnection = {};
    if (boss)
        m_BossConnection = boss->OnBossSpawnedStateChange().AddScoped([this](bool isSpawned) { OnBossSpawnedStateChange(isSpawned); });
}

void TurretReplicatorEntity::OnParametersChanged()
{
    if (!m_Description)
        return;
    // The fraction is cut toward zero: an accumulated 1.9 adds one tower, and -1.9 takes one away.
    m_MaxReplicatorModifier = static_cast<int>(std::trunc(TalentContainer::AccumulateParameter(m_Description->QuantityParam)));
    m_CostModifier = TalentContainer::ApplyParameter(m_Description->CostParam, 1.0f);
    // Computed from the description's base value and not from the previous m_AttackCooldown, so
    // repeated calls do not compound.
    m_AttackCooldown = TalentContainer::ApplyParameter(m_Description->CooldownParam, m_Description->AttackCooldown);
    for (const auto& t : m_Turrets)
        if (TurretReplicator* tower = t.Get())
            tower->SetParams(m_Description->BulletsInRow, m_AttackCooldown, m_Description->AttackDelayInRow);
}

int TurretReplicatorEntity::ReplicatorLimit() const
{
    return (m_Description ? m_Description->MaxReplicatorCount : 0) + m_MaxReplicatorModifier;
}

void TurretReplicatorEntity::OnBuildCompleted(engine::SceneObject& built)
{
    // Inactive children are searched too, so a tower that is built switched off is still found.
    TurretReplicator* tower = built.GetComponentInChildren<TurretReplicator>(/*includeInactive*/ true);
    if (!tower) {
        Log::e("TurretReplicatorEntity: " + (m_Description ? m_Description->AssetPath() : std::string()) + ": field 'Prefab': has no TurretReplicator; the tower never fires");
        return;
    }
    if (m_Description) {
        // OnParametersChanged resends only SetParams; the projectile, the talent source and the
        // sound are handed over here.
        tower->SetDescription(m_Description->Projectile, this, m_Description->Shot);
        tower->SetParams(m_Description->BulletsInRow, m_AttackCooldown, m_Description->AttackDelayInRow);
    }
    m_Turrets.emplace_back(tower);
}

std::vector<TurretReplicator*> TurretReplicatorEntity::Turrets() const
{
    std::vector<TurretReplicator*> live;
    for (const auto& t : m_Turrets)
        if (TurretReplicator* tower = t.Get())
            live.push_back(tower);
    return live;
}

void TurretReplicatorEntity::Tick()
{
    if (!m_Description || !m_Spider)
        return;
    const engine::Vec2 spider = m_Spider->Position();
    // Squares are compared, which saves a root: a SleepDistance of 30 gives 900, and a tower
    // exactly 30 away also has 900, so it rests.
    const float sleep = m_Description->SleepDistance * m_Description->SleepDistance;
    for (const auto& t : m_Turrets) {
        TurretReplicator* tower = t.Get();
        if (!tower)
            continue;
        const engine::Vec2 d = tower->Position() - spider;
        if (engine::Vec2::Dot(d, d) < sleep)
            tower->TryAttack(*this);
    }
}

ITransform* TurretReplicatorEntity::NextTarget(engine::Vec2 position)
{
    // While the roster lists an enemy its answer is final, even a null one; the boss is considered
    // only when the list is empty.
    if (m_Roster && !m_Roster->EnemyUnits().empty()) {
        std::span<UnitDescription* const> priority;
        if (m_Description)
            priority = m_Description->Priority;
        return m_Roster->NearestEnemy(position, priority, PriorityDistanceSqr);
    }
    if (m_Boss && m_Boss->IsSpawned()) {
        const std::span<ITransform* const> points = m_Boss->DamagablePoints();
        if (points.empty())
            return nullptr;
        return points[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(points.size())))];
    }
    return nullptr;
}

bool TurretReplicatorEntity::IsPresent(const ITransform* target) const
{
    // The target is only compared by address and never read, so the question can be asked about a
    // unit that is already gone. The cast below makes both sides ITransform addresses.
    if (!target)
        return false;
    if (m_Roster)
        for (const std::unique_ptr<UnitEntity>& unit : m_Roster->EnemyUnits())
            if (static_cast<const ITransform*>(unit.get()) == target)
                return true;
    if (m_Boss && m_Boss->IsSpawned()) {
        const std::span<ITransform* const> points = m_Boss->DamagablePoints();
        return std::find(points.begin(), points.end(), target) != points.end();
    }
    return false;
}

float TurretReplicatorEntity::GetDamage(engine::Vec2 range, const TalentParameterTag* tag) const
{
    // The pair may come in either order: (8, 5) rolls between 5 and 8. The talent changes the
    // rolled value, not the bounds.
    const float low = std::min(range.x, range.y);
    const float high = std::max(range.x, range.y);
    return TalentContainer::ApplyParameter(tag, engine::Random::Global().Range(low, high));
}

void TurretReplicatorEntity::OnBossSpawnedStateChange(bool isSpawned)
{
    // A boss that appears needs no action here; once it is gone its points fail IsPresent, so the
    // towers let go of them.
    if (isSpawned)
        return;
    for (const auto& t : m_Turrets)
        if (TurretReplicator* tower = t.Get())
            tower->CleanUpTarget();
}

} // namespace durnhold
