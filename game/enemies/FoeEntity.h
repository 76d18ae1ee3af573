#pragma once
// The enemy roster of a run: the only place enemies are made and removed. It owns every live enemy (its unit
// model and its behaviour runner), the parent and child links between enemies, the waypoints behaviour steps
// resolve, the damage tier that rises while a wave runs, and the end of a wave, which starts the next day.
// Any enemy made while no wave runs starts one.
//
// Lifetimes: a removed enemy's unit and runner stay with the roster until the enemy's death run is over, so
// the death steps never run on a unit that is gone; the removal waits are tasks bound to the roster (an
// engine object) and to its token, so none resumes into a roster that is gone or de-initialised. Tables keyed
// by a unit use its engine handle, never reused, and a removed enemy's entries go with it.
#include <memory>
#include <span>
#include <string>
#include <stop_token>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/di/Lifecycle.h"
#include "game/wall/core/ICoreFoe.h"
#include "game/core/profile/Difficulty.h"
#include "game/core/session/IDayNotifier.h"
#include "game/core/session/SessionEntityBase.h"
#include "game/enemies/EnemyFactory.h"
#include "game/units/IEnemyRoster.h"

namespace durnhold {

class DifficultyContainer;
class EnemyAi;
class EnemyDescription;
class EnemySpawnPoint;
class EnemyWaveSettings;
class HealthChangeContext;
class IUnitEntity;
class InjectedCreatingPrefabsFactory;
class ITransform;
class PlayerEntity;
class ProfileEntity;
class ProfileEntityContainer;
class TimeEntity;
class UnitEntity;
class Waypoint;
class WaveSetting;
class WorldEntity;

class FoeEntity : public SessionEntityBase,
                  public IDayNotifier,
                  public ICoreFoe,
                  public engine::di::IDisposable,
                  public engine::Object,
                  public IEnemyRoster {
public:
    static constexpr float StackedEnemyPositionX = -0.2f; // world x beyond which a live enemy counts as stray
    static constexpr float KillStackedCooldown = 5.0f;    // s between stray sweeps
    static constexpr int RemovalWaitSlackMs = 50;         // added to the wave's last wait before a wave ends

    // time may be null (tests): a wave end then starts no day. Without the hero service no distance watcher
    // runs. Of the profiles only the one chosen now is kept; with none the run counts as Normal and no enemy
    // is outlined.
    FoeEntity(InjectedCreatingPrefabsFactory& factory, TimeEntity* time, PlayerEntity* player = nullptr,
              ProfileEntityContainer* profiles = nullptr);
    // The run's roster: the night waves come from the chosen profile's difficulty in the table, looked up at
    // each use; the wall's waypoints and spawn points are taken once the world's wall is created; the hero
    // service hands the roster to every ability that needs the enemies.
    FoeEntity(DifficultyContainer& settings, WorldEntity& world, TimeEntity& time, InjectedCreatingPrefabsFactory& factory,
              PlayerEntity& player, ProfileEntityContainer& profileEntityContainer);
    ~FoeEntity() override;
    FoeEntity(const FoeEntity&) = delete;
    FoeEntity& operator=(const FoeEntity&) = delete;

    // Session protocol.
    void Init(Callback callback) override;
    void Deinit(Callback callback) override;
    void Tick() override;
    void ResetDays(int day) override;
    void DayEnded(int day) override;
    void Dispose() override;

    // Starts the night script of the day from the wave settings, under the roster's token. A night whose
    // script makes no enemy (an empty list, no point of its tag, spawning off) would never end: once its
    // script has ended, not stopped, with no enemy made since the day ended and no wave running, the next
    // day starts.
    void SpawnWave(int day);
    // Runs a script as every other caller does: its enemies form a wave like any other.
    engine::async::Task<void> RunScript(WaveSetting& wave, std::stop_token token);

    // Makes an enemy of the kind at the position; none while not initialised or while CanSpawning is clear,
    // or when the kind cannot be made (logged). With a parent the child goes when the parent goes.
    IUnitEntity* CreateEnemy(EnemyDescription* enemy, engine::Vec2 enemyPosition, std::span<const engine::Vec3> spawningPath,
                             IUnitEntity* parent);
    // Removes every enemy, first in the list first, until the roster is empty.
    void CleanUp(bool isSilent, bool isForce) override;

    // The nearest enemy (earlier wins ties); none when the roster is empty.
    ITransform* GetNearest(engine::Vec2 original) const;
    // The nearest enemy of the first kind of priority that has one strictly within the squared distance;
    // else the plain nearest enemy.
    ITransform* GetNearest(engine::Vec2 original, std::span<EnemyDescription* const> priority, float srtDistanceMax) const;
    // The first parent whose children include entity; entity itself when it has none.
    IUnitEntity* GetParent(IUnitEntity& entity) const;
    // The children made with entity as parent that are still in the roster, in creation order.
    std::vector<IUnitEntity*> ChildsOf(const IUnitEntity& entity) const;

    // The waypoints steps resolve: the wall's, then those carried by live enemies.
    std::vector<engine::Ref<Waypoint>>& Waypoints() { return m_Waypoints; }
    const std::vector<engine::Ref<Waypoint>>& Waypoints() const { return m_Waypoints; }
    // Appends the wall's enemy waypoints (once the wall exists).
    void AddWaypoints(std::span<const engine::Ref<Waypoint>> waypoints);
    // The wall's spawn points and its height range, in rows (once the wall exists).
    void SetWallSpawnPoints(std::span<const engine::Ref<EnemySpawnPoint>> spawnPoints, int minHeightWall, int maxHeightWall);
    // The wall's live spawn points whose y lies strictly inside its height range, in the wall's order; valid
    // until the next call.
    std::span<const engine::Ref<EnemySpawnPoint>> EnemySpawnPoints();

    const std::vector<std::unique_ptr<UnitEntity>>& EnemyEntities() const { return m_EnemyEntities; }
    const std::vector<std::unique_ptr<EnemyAi>>& EnemyAIs() const { return m_EnemyAIs; }
    // IEnemyRoster
    std::span<const std::unique_ptr<UnitEntity>> EnemyUnits() const override { return m_EnemyEntities; }
    engine::Event<bool>& WaveSpawnedNotice() override { return OnWaveSpawned; }
    ITransform* NearestEnemy(engine::Vec2 original, std::span<UnitDescription* const> priority, float sqrDistanceMax) const override;
    bool HasEnemy() const { return !m_EnemyEntities.empty(); }

    bool WaveSpawned() const { return m_WaveSpawned; }
    bool CanSpawning() const override { return m_CanSpawning; }
    void SetCanSpawning(bool canSpawning) override { m_CanSpawning = canSpawning; }
    bool SkipWaves() const { return m_SkipWaves; }
    void SetSkipWaves(bool skipWaves) { m_SkipWaves = skipWaves; }
    int DamageTier() const { return m_DamageTier; }
    float SpawnWaveTime() const { return m_SpawnWaveTime; }
    float AwaitedSpawnWaveTime() const { return m_AwaitedSpawnWaveTime; }
    void SetAwaitedSpawnWaveTime(float seconds) { m_AwaitedSpawnWaveTime = seconds; }
    // The token every wave script the roster starts runs under; stopped at de-initialisation.
    std::stop_token Token() const { return m_Token.get_token(); }

    // The current difficulty's night waves: those set here, else the difficulty table's entry for the chosen
    // profile. None: no night script, no tier rise, no statistic.
    EnemyWaveSettings* WaveSettings() const;
    void SetWaveSettings(EnemyWaveSettings* settings) { m_WaveSettings = settings; }

    // The chosen profile's difficulty; Normal without one.
    Difficulty CurrentDifficulty() const;

    // The defeat flag the distance watcher raised and the next tick consumes.
    bool IsWaveDefeat() const { return m_IsWaveDefeat; }

    bool IsSilent = false; // while set, a wave's start and end leave the music alone
    // True when a wave's first enemy is made, false when the wave ends.
    engine::Event<bool> OnWaveSpawned;

private:
    template <class Kind>
    ITransform* NearestOf(engine::Vec2 original, std::span<Kind* const> priority, float srtDistanceMax) const;
    struct ChildLink {
        engine::Ref<IUnitEntity> parent;
        std::vector<engine::Ref<IUnitEntity>> children;
    };
    struct Dying {
        std::unique_ptr<UnitEntity> unit;
        std::unique_ptr<EnemyAi> ai;
    };

    void RemoveEnemy(UnitEntity& unit, bool isSilent, bool isForce);
    void OnEnemyDeath(const HealthChangeContext& context);
    void EndWave();
    void SweepStrays();
    void ReleaseDeadRunners();
    void ForgetLinks(const IUnitEntity& unit);
    void OnChangeOutlineState(bool isOutline);
    void OnWallCreated();
    std::string WaveSettingsField() const;
    bool StartDebugWave();
    static engine::async::Task<void> EndWaveAfter(FoeEntity& self, std::stop_token token, int wave, int milliseconds);
    static engine::async::Task<void> Watch(FoeEntity& self, std::stop_token token);
    bool AnyEnemyNearTheHero() const;
    static engine::async::Task<void> Night(FoeEntity& self, WaveSetting* wave, std::stop_token token, long createdAtDayEnd);

    InjectedCreatingPrefabsFactory& m_Factory;
    TimeEntity* m_Time;
    PlayerEntity* m_Player;
    std::shared_ptr<ProfileEntity> m_CurrentProfile;
    bool m_DebugWaveStarted = false;
    std::stop_source m_WorkerTokenSource{std::nostopstate}; // the running wave's distance watcher
    bool m_IsWaveDefeat = false; // set by the watcher, consumed by the tick
    EnemyFactory m_EnemyFactory;
    std::stop_source m_Token;
    EnemyWaveSettings* m_WaveSettings = nullptr;
    DifficultyContainer* m_Difficulties = nullptr;
    WorldEntity* m_World = nullptr;
    engine::ScopedConnection m_WallCreated;
    std::vector<engine::Ref<Waypoint>> m_Waypoints;
    std::vector<engine::Ref<EnemySpawnPoint>> m_WallSpawnPoints;
    std::vector<engine::Ref<EnemySpawnPoint>> m_EnemySpawnPoints;
    int m_MinHeightWall = 0;
    int m_MaxHeightWall = 0;
    std::vector<std::unique_ptr<UnitEntity>> m_EnemyEntities;
    std::vector<std::unique_ptr<EnemyAi>> m_EnemyAIs;
    std::vector<ChildLink> m_Childs;
    std::vector<Dying> m_Dying;
    std::vector<engine::Ref<IUnitEntity>> m_Strays; // the sweep's scratch list
    bool m_WaveSpawned = false;
    bool m_CanSpawning = true;
    bool m_SkipWaves = false;
    int m_DamageTier = 0;
    float m_SpawnWaveTime = 0.0f;
    float m_AwaitedSpawnWaveTime = 0.0f;
    double m_TimeToKillStackedEnemy = 0.0;
    int m_Wave = 0; // grows with every wave started, so a removal wait knows its own
    long m_Created = 0; // enemies made so far
};

} // namespace durnhold
