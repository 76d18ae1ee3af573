/*
 * Once active, throws a row of mines onto the wall around the Spider when a wave spawns and sets
 * off the remaining ones when it ends. Inject or SetDescription supplies the settings, then either
 * the unlock event or SetSpider leads to Activate, which joins the talents and subscribes to the
 * roster. From there CheckWave drives everything: a timed coroutine throws the mines one by one,
 * and each mine reports its detonation back through a callback that deals the damage. The stop
 * source m_Release ties all running coroutines to this object's life, so both Dispose and the
 * destructor request a stop.
 */
#include "game/abilities/minefield/MinefieldEntity.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/abilities/minefield/Mine.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/IEnemyRoster.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitViewCollider.h"
#include "game/units/health/HealthActions.h"

namespace durnhold {

MinefieldEntity::~MinefieldEntity() { m_Release.request_stop(); }

void MinefieldEntity::Inject(std::vector<durnhold::AbilityDescription*> descriptions, TalentInjector& injector,
                             InjectedCreatingPrefabsFactory& factory, engine::PhysicsWorld& physics)
{
    m_Injector = &injector;
    m_Factory = &factory;
    m_Physics = &physics;
    for (durnhold::AbilityDescription* description : descriptions)
        if (auto* minefield = dynamic_cast<MinefieldDescription*>(description)) {
            // The first match wins; later minefield descriptions in the list are ignored.
            SetDescription(*minefield);
            return;
        }
    Log::w("MinefieldEntity: no MinefieldDescription among the hero's abilities; the minefield stays off");
}

void MinefieldEntity::SetDescription(MinefieldDescription& description)
{
    m_Description = &description;
    SetAbilityDescription(&description);
    m_UnlockConnection = description.OnUnlock.AddScoped([this] { Unlock(); });
    // Fills the derived distance, damage and count from the new description at once, without
    // waiting for a talent to change.
    OnParametersChanged();
}

void MinefieldEntity::SetEnemyRoster(IEnemyRoster* roster)
{
    m_Foe = roster;
    // Before activation the roster is only remembered, and Activate subscribes to it later.
    // Afterwards the assignment replaces the old subscription, so waves of the former roster no
    // longer reach this object; a null roster ends the listening.
    if (m_IsInited)
        m_WaveConnection = m_Foe ? m_Foe->WaveSpawnedNotice().AddScoped([this](bool isSpawned) { CheckWave(isSpawned); })
                                 : engine::ScopedConnection{};
}

void MinefieldEntity::SetSpider(SpiderEntity* spider)
{
    m_Spider = spider;
    // Activation on start is decided only here, so the description has to be set before the
    // Spider. Set afterwards, the minefield waits for the unlock event.
    if (m_Description && m_Description->IsActivatedOnStart)
        Activate();
}

void MinefieldEntity::Unlock()
{
    m_UnlockConnection = {};
    Activate();
}

void MinefieldEntity::Activate()
{
    // A relic found in a run where the minefield works from the start would otherwise listen twice: every
    // wave would throw two sets and end them twice.
    if (m_IsInited)
        return;
    if (m_Injector) {
        std::array<ITalentContainer*, 1> self{this};
        m_Injector->ImplementContainers(std::span<ITalentContainer* const>(self));
    }
    m_Mines.clear();
    // Room for 16 mines up front to spare reallocations; it is no limit on their number.
    m_Mines.reserve(16);
    m_IsInited = true;
    if (m_Foe)
        m_WaveConnection = m_Foe->WaveSpawnedNotice().AddScoped([this](bool isSpawned) { CheckWave(isSpawned); });
}

void MinefieldEntity::CheckWave(bool isSpawned)
{
    if (!m_IsInited)
        return;
    if (isSpawned)
        SpawnMines();
    else
        DetonateMines();
}

void MinefieldEntity::SpawnMines()
{
    // The lock is read only when a wave starts. Locking during a sequence does not stop the mines
    // still to come from it.
    if (m_IsLocked || !m_Description)
        return;
    // The count is passed by value, so a talent gained during the sequence changes the next wave,
    // not this one.
    ThrowSequence(*this, m_Release.get_token(), m_MineSpawnCount).Forget();
}

engine::async::Task<void> MinefieldEntity::ThrowSequence(MinefieldEntity& self, std::stop_token token, float count)
{
    // Bound to the minefield and to its release: once either goes, the body never resumes.
    // A fractional count counts as the next whole number: 5.5 throws 6.
    for (int i = 0; count > static_cast<float>(i); ++i) {
        // The first mine flies without a wait, as the delay follows each throw.
        self.ThrowOne();
        // The delay is cut to whole milliseconds, so 0.25 s gives 250. It is read again after each
        // throw.
        const int milliseconds = self.m_Description ? static_cast<int>(self.m_Description->MineSpawnDelay * 1000.0f) : 0;
        co_await engine::async::Delay(milliseconds / 1000.0, token);
    }
}

void MinefieldEntity::ThrowOne()
{
    if (!m_Description || !m_Factory)
        return;
    Mine* mine = Mine::CreateMine(*m_Description, *m_Factory);
    if (!mine)
        return;
    // Chosen before the new mine joins m_Mines, so it is compared with the earlier mines only.
    const engine::Vec2 landing = GetNextMinePosition();
    const durnhold::Spider* body = m_Spider ? m_Spider->Spider() : nullptr;
    // The throw starts at the body's spawn point, else at the Spider entity's position, else at
    // the origin.
    const engine::Vec2 start = body ? body->MineFieldSpawnPoint() : (m_Spider ? m_Spider->Position() : engine::Vec2{});
    const MinefieldDescription* description = m_Description;
    mine->Throw(start, landing, description->ThrowingMineTime, [description] { AdvancedAudioManager::Play(description->Deploy); });
    AdvancedAudioManager::Play(description->ThrowMine);
    // Subscribing before the mine is listed means that each listed mine reports to
    // OnMineDetonated.
    mine->OnDetonated.Add(*this, [this](Mine& detonated) { OnMineDetonated(detonated); });
    m_Mines.emplace_back(mine);
}

engine::Vec2 MinefieldEntity::GetNextMinePosition() const
{
    const float spiderY = m_Spider ? m_Spider->Position().y : 0.0f;
    engine::Random& random = engine::Random::Global();
    float y = spiderY;
    // Draws a side and a distance until the height is far enough from the other mines. With the
    // Spider at 4 and a distance of 2, r = 0.7 gives 6 and r = 0.3 gives 2. If all tries fail, the
    // last height drawn is used, so mines may then land closer together than the spacing.
    for (int attempt = 0; attempt < SearchMinePositionCicleCount; ++attempt) {
        const float r = random.Range(0.0f, 1.0f);
        const float d = m_Description ? random.Range(m_Description->MineSpawnDistance.x, m_Description->MineSpawnDistance.y) : 0.0f;
        y = r > 0.5f ? spiderY + d : spiderY - d;
        const float magnitude = m_Description ? m_Description->MineSpawnMagnitude : 0.0f;
        // Only heights are compared, since all mines share one x. With a spacing of 1, a mine at
        // 5.5 blocks a landing at 6, while one at exactly 5 does not. References whose mine is
        // gone block nothing.
        const bool free = std::none_of(m_Mines.begin(), m_Mines.end(), [&](const engine::Ref<Mine>& other) {
            const Mine* live = other.Get();
            return live && std::fabs(live->DeployPosition().y - y) < magnitude;
        });
        if (free)
            break;
    }
    return {MineDeployPositionX, y};
}

void MinefieldEntity::OnMineDetonated(Mine& mine)
{
    // The blast comes first, while the mine is still listed and its position can be read.
    OverlapExplosion(mine);
    if (m_Description)
        AdvancedAudioManager::Play(m_Description->Explosive);
    // Also sweeps out references whose mine has gone without reporting.
    std::erase_if(m_Mines, [&](const engine::Ref<Mine>& m) { return m.Get() == &mine || !m; });
}

void MinefieldEntity::OverlapExplosion(Mine& mine)
{
    if (!m_Description || !m_Physics)
        return;
    const engine::Vec2 p = mine.Position();
    mine.RenderExplosion(m_ExplosionDistance);
    // The box reaches from the mine straight out into the air in front of the wall; its height is the
    // description's radius, whatever the talents do to the reach.
    const engine::Vec2 center{p.x - m_ExplosionDistance / 2.0f, p.y};
    // For a mine at x = -0.45 and a reach of 3, the centre lies at -1.95 and the box spans -3.45
    // to -0.45, so nothing behind the mine is hit.
    const engine::Vec2 size{m_ExplosionDistance, m_Description->ExplosionRadius};
    const int found = m_Physics->OverlapBox(center, size, 0.0f, m_HitEnemyColliders, m_Description->EnemiesLayer);
    // Bounded by the buffer as well as by the reported count, so a larger count cannot read past
    // the array.
    for (int i = 0; i < found && i < static_cast<int>(m_HitEnemyColliders.size()); ++i) {
        // Emptying each slot as it is read keeps collider pointers from one blast out of the next.
        engine::Collider* collider = std::exchange(m_HitEnemyColliders[static_cast<std::size_t>(i)], nullptr);
        if (!collider)
            continue;
        // The layer may hold colliders that belong to no unit; these are skipped.
        const auto* unitCollider = collider->Owner().GetComponent<UnitViewCollider>();
        if (UnitEntity* unit = unitCollider ? unitCollider->Unit() : nullptr)
            HealthActions::Damage(static_cast<IHealthTransmitter*>(this), unit, m_ExplosionDamage, p);
    }
}

void MinefieldEntity::DetonateMines()
{
    for (const engine::Ref<Mine>& mine : m_Mines)
        if (Mine* live = mine.Get())
            live->Detonate(true);
    // Drops the references only; the list starts the next wave empty.
    m_Mines.clear();
}

void MinefieldEntity::OnParametersChanged()
{
    if (!m_Description)
        return;
    m_ExplosionDistance = ApplyParameter(m_Description->ExplosionRadiusParam, m_Description->ExplosionRadius);
    m_ExplosionDamage = ApplyParameter(m_Description->ExplosionDamageParam, m_Description->ExplosionDamage);
    // Kept as a float so that fractional talents add up: 5 plus 0.5 stays 5.5, and ThrowSequence
    // does the rounding up.
    m_MineSpawnCount = static_cast<float>(m_Description->MineSpawnCount) + AccumulateParameter(m_Description->MineCountParam);
}

void MinefieldEntity::Dispose()
{
    m_Release.request_stop();
    m_WaveConnection = {};
    m_UnlockConnection = {};
    // The unlocked flag lives in the description, not here, so it is cleared by hand or it would
    // stay set after this object is done.
    if (m_Description)
        m_Description->SetIsUnlocked(false);
}

} // namespace durnhold
