/*
 * Turns the end of a day into a wave of enemies and the end of that wave into the next day.
 * SpawnWave starts Night, which runs the day's script; the script's enemies come in through
 * CreateEnemy, whose first enemy opens the wave and starts the distance watcher. Deaths, stray
 * kills and clean-ups all pass through RemoveEnemy, and when the roster empties without silence
 * EndWave closes the wave, at once or after a wait. Tasks and the tick share m_WaveSpawned, m_Wave
 * and m_Created, which tell a task whether the wave or night it was started for is still the
 * current one. Tick drives the runners first and releases finished dead ones last.
 */
#include "game/enemies/FoeEntity.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/assets/AssetRegistry.h"
#include "engine/async/TaskCanceled.h"
#include "engine/async/Yield.h"

#include "engine/core/Time.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/difficulty/DifficultyContainer.h"
#include "game/core/health/HealthChangeContext.h"
#include "game/core/log/Log.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/core/profile/ProfileEntity.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/time/TimeEntity.h"
#include "game/hero/PlayerEntity.h"
#include "game/enemies/EnemyDescription.h"
#include "game/enemies/ai/EnemyAi.h"
#include "game/enemies/ai/UnitTimeTable.h"
#include "game/enemies/waves/EnemyWaveSettings.h"
#include "game/enemies/waves/WaveSetting.h"
#include "game/units/points/EnemySpawnPoint.h"
#include "game/units/UnitEntity.h"
#include "game/units/health/HealthActions.h"
#include "game/units/health/HealthEntity.h"
#include "game/units/points/Waypoint.h"
#include "game/wall/wall/WallEntity.h"
#include "game/wall/world/WorldEntity.h"

namespace durnhold {
namespace {

// Both take the roster first, so the watcher's waits are bound to it and to the wave's token.
engine::async::Task<void> Delay(FoeEntity&, float seconds, std::stop_token token) { co_await engine::async::Delay(seconds, token); }
// Yields without looking at the token, so Watch tests the token itself after each pause.
engine::async::Task<void> NextFrame(FoeEntity&, std::stop_token) { co_await engine::async::Yield{}; }

std::string DifficultyName(Difficulty difficulty)
{
    // The name table is indexed only for a value IsDifficulty accepts; another value is printed as
    // its number, so a log line can still be built from it.
    const int value = static_cast<int>(difficulty);
    return IsDifficulty(value) ? std::string(engine::assets::EnumNames<Difficulty>::Names[static_cast<size_t>(value)])
                               : std::to_string(value);
}

} // namespace

FoeEntity::FoeEntity(InjectedCreatingPrefabsFactory& factory, TimeEntity* time, PlayerEntity* player,
                     ProfileEntityContainer* profiles)
    : m_Factory(factory), m_Time(time), m_Player(player), m_EnemyFactory(factory)
{
    // Without profiles m_CurrentProfile stays empty, which CurrentDifficulty, Init and CreateEnemy
    // each test for.
    if (profiles)
        m_CurrentProfile = profiles->ChooseEntity;
}

FoeEntity::FoeEntity(DifficultyContainer& settings, WorldEntity& world, TimeEntity& time, InjectedCreatingPrefabsFactory& factory,
                     PlayerEntity& player, ProfileEntityContainer& profileEntityContainer)
    : FoeEntity(factory, &time, &player, &profileEntityContainer)
{
    // The table and the world are stored before the wall's event is hooked, because OnWallCreated
    // reads m_World and gives up without it.
    m_Difficulties = &settings;
    m_World = &world;
    player.SetFoe(this);
    player.SetEnemyRoster(this);
    if (WallEntity* wall = world.Wall())
        m_WallCreated = wall->OnWallCreated.AddScoped([this] { OnWallCreated(); });
}

// Once: the waypoints and spawn points the Spider carries for the waves, which move with the machine.
void FoeEntity::OnWallCreated()
{
    // Disconnecting first makes this a one-shot: AddWaypoints appends, so a second run would list
    // the wall's waypoints twice.
    m_WallCreated.Disconnect();
    WallEntity* wall = m_World ? m_World->Wall() : nullptr;
    if (!wall)
        return;
    AddWaypoints(wall->EnemyWaypoints());
    SetWallSpawnPoints(wall->EnemySpawnPoints(), wall->MinHeightWall(), wall->MaxHeightWall());
    if (m_Waypoints.empty())
        Log::w("[FoeEntity] The wall's Spider carries no enemy waypoints: enemies will find none of theirs");
}

EnemyWaveSettings* FoeEntity::WaveSettings() const
{
    // Settings given through SetWaveSettings win over the table. With neither, the result is null.
    if (m_WaveSettings || !m_Difficulties)
        return m_WaveSettings;
    // Nothing is cached, so a changed difficulty takes effect at the next call. An entry whose
    // settings are of another type casts to null, and callers treat that as having no waves.
    return dynamic_cast<EnemyWaveSettings*>((*m_Difficulties)[CurrentDifficulty()].WaveSettings);
}

// Where the current difficulty's waves are named in the table: its first entry, or the Normal one the table
// answers without it.
std::string FoeEntity::WaveSettingsField() const
{
    // Dereferences m_Difficulties unchecked, so the caller must know that the table exists;
    // SpawnWave calls it in the branch that has tested this. If the current difficulty is first
    // found at index 2, the result is "DifficultiesDatas[2].Data.WaveSettings".
    const auto& entries = m_Difficulties->DifficultiesDatas;
    for (Difficulty wanted : {CurrentDifficulty(), Difficulty::Normal})
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].Difficulty == wanted)
                return "DifficultiesDatas[" + std::to_string(i) + "].Data.WaveSettings";
    return "DifficultiesDatas";
}

Difficulty FoeEntity::CurrentDifficulty() const { return m_CurrentProfile ? m_CurrentProfile->CurrentDifficulty : Difficulty::Normal; }

void FoeEntity::OnChangeOutlineState(bool isOutline)
{
    // Reaches the enemies that are in the roster now; ones made later get their outline in
    // CreateEnemy.
    for (const std::unique_ptr<UnitEntity>& unit : m_EnemyEntities)
        unit->SetIsOutline(isOutline);
}

FoeEntity::~FoeEntity()
{
    // The tokens are stopped before the units go, so waiting tasks are told to end first. The
    // removal is silent, so it closes no wave and starts no day from inside the destructor.
    m_Token.request_stop();
    m_WorkerTokenSource.request_stop();
    CleanUp(/*isSilent*/ true, /*isForce*/ false);
}

void FoeEntity::Init(Callback callback)
{
    if (m_CurrentProfile)
        m_CurrentProfile->OnChangeSteamDeckInfo.Add(this, &FoeEntity::OnChangeOutlineState);
    // The cheats are asked for only when a main asset registry exists, the same guard
    // StartDebugWave uses. The switch that later releases the debug swarm also turns the tutorial
    // off here.
    if (CheatsSettings* cheats = engine::assets::AssetRegistry::Main() ? ShortAccess::Cheats() : nullptr)
        if (cheats->spawnWaveWithHeadswarms)
            cheats->turnOffTutorialAtRuntime = true;
    SessionEntityBase::Init(std::move(callback));
}

void FoeEntity::Deinit(Callback callback)
{
    if (m_CurrentProfile)
        m_CurrentProfile->OnChangeSteamDeckInfo.Remove(this, &FoeEntity::OnChangeOutlineState);
    // Silent removal returns from RemoveEnemy before the wave-end part, so leaving the session
    // cannot start another day.
    CleanUp(/*isSilent*/ true, /*isForce*/ false);
    m_Token.request_stop();
    m_WorkerTokenSource.request_stop();
    SessionEntityBase::Deinit(std::move(callback));
}

// The container is done with the roster: nothing it started may run on.
void FoeEntity::Dispose()
{
    m_WallCreated.Disconnect();
    CleanUp(/*isSilent*/ true, /*isForce*/ false);
    m_Token.request_stop();
    m_WorkerTokenSource.request_stop();
}

void FoeEntity::ResetDays(int) { CleanUp(/*isSilent*/ true, /*isForce*/ false); }

void FoeEntity::DayEnded(int day) { SpawnWave(day); }

void FoeEntity::SpawnWave(int day)
{
    // Skipping waves still has to advance the day, since no enemy will be made whose removal could
    // do it.
    if (m_SkipWaves) {
        if (m_Time)
            m_Time->NextDay();
        return;
    }
    EnemyWaveSettings* settings = WaveSettings();
    WaveSetting* wave = settings ? settings->WaveOf(day) : nullptr;
    if (!wave) {
        // The three messages separate settings without a wave for this day, a table without usable
        // settings, and no source of settings at all. None of them returns: Night is still started
        // with a null wave so that the day can move on.
        if (settings)
            Log::e(settings->AssetPath() + ": field 'Waves': empty, there is no night wave for day " + std::to_string(day));
        else if (m_Difficulties)
            Log::e(m_Difficulties->AssetPath() + ": field '" + WaveSettingsField() + "': missing or not enemy wave settings for "
                   + DifficultyName(CurrentDifficulty()) + ", there is no night wave for day " + std::to_string(day));
        else
            Log::e(std::string("[FoeEntity] No wave settings: there is no night wave for day ") + std::to_string(day));
    }
    // m_Created is passed by value as a snapshot from before the script runs; Night compares
    // against it to learn whether anything was made.
    Night(*this, wave, m_Token.get_token(), m_Created).Forget();
}

engine::async::Task<void> FoeEntity::RunScript(WaveSetting& wave, std::stop_token token)
{
    // This is a plain function returning a task, so the exception leaves at the call itself. Night
    // makes that call inside its try block and logs the failure like one from the script.
    if (!wave.Wave)
        throw std::invalid_argument(wave.AssetPath() + ": field 'Wave': missing");
    return wave.Wave->Handle(*this, CancellationToken(std::move(token)));
}

// A night that made nothing would never end; one stopped with the roster starts nothing.
engine::async::Task<void> FoeEntity::Night(FoeEntity& self, WaveSetting* wave, std::stop_token token, long createdAtDayEnd)
{
    if (wave) {
        try {
            co_await self.RunScript(*wave, token);
        } catch (const engine::async::TaskCanceled&) {
            // Cancellation passes through and skips the day check below. Other exceptions are
            // logged and fall through, so a script that failed before making an enemy can still
            // lead to the next day.
            throw;
        } catch (const std::exception& e) {
            Log::e("[FoeEntity] " + wave->AssetPath() + ": the night wave failed: " + e.what());
        }
    }
    // Covers a script that returned normally although its token was stopped. The token is the
    // coroutine's own copy, so it is tested before self is touched again.
    if (token.stop_requested())
        co_return;
    // With 12 enemies made at day end, a script that makes three leaves m_Created at 15, and the
    // end of their wave moves the day instead. If the count is still 12 but an earlier wave is
    // running, that wave's end does it, hence the second test.
    if (self.m_Created == createdAtDayEnd && !self.m_WaveSpawned && self.m_Time)
        self.m_Time->NextDay();
}

void FoeEntity::SetWallSpawnPoints(std::span<const engine::Ref<EnemySpawnPoint>> spawnPoints, int minHeightWall, int maxHeightWall)
{
    m_WallSpawnPoints.assign(spawnPoints.begin(), spawnPoints.end());
    m_EnemySpawnPoints.reserve(m_WallSpawnPoints.size()); // the night's choice of points allocates nothing
    m_MinHeightWall = minHeightWall;
    m_MaxHeightWall = maxHeightWall;
}

std::span<const engine::Ref<EnemySpawnPoint>> FoeEntity::EnemySpawnPoints()
{
    // The same vector is refilled on each call. SetWallSpawnPoints reserved room for all the
    // wall's points, so push_back does not reallocate here.
    m_EnemySpawnPoints.clear();
    for (const engine::Ref<EnemySpawnPoint>& point : m_WallSpawnPoints)
        if (const EnemySpawnPoint* live = point.Get()) {
            // The height is read anew each time because the points move. With a range of 0 to 10,
            // a point at 0.5 is taken while points at exactly 0 or 10 are not.
            const float y = live->Owner().Position().y;
            if (y > static_cast<float>(m_MinHeightWall) && y < static_cast<float>(m_MaxHeightWall))
                m_EnemySpawnPoints.push_back(point);
        }
    return m_EnemySpawnPoints;
}

void FoeEntity::AddWaypoints(std::span<const engine::Ref<Waypoint>> waypoints)
{
    m_Waypoints.insert(m_Waypoints.end(), waypoints.begin(), waypoints.end());
}

IUnitEntity* FoeEntity::CreateEnemy(EnemyDescription* enemy, engine::Vec2 enemyPosition, std::span<const engine::Vec3> spawningPath,
                                    IUnitEntity* parent)
{
    if (!IsInited() || !m_CanSpawning)
        return nullptr;
    if (!enemy) {
        Log::e("[FoeEntity] Can't create an enemy without a kind");
        return nullptr;
    }
    // A new enemy cancels the wait recorded so far, so only a wait set after the latest enemy
    // delays the end of the wave in RemoveEnemy.
    m_AwaitedSpawnWaveTime = 0.0f;
    ++m_Created;
    std::unique_ptr<UnitEntity> unit = m_EnemyFactory.Create(*enemy, {enemyPosition.x, enemyPosition.y, 0.0f});
    if (!unit)
        return nullptr;
    // The path is copied into a vector because the span only borrows the caller's storage, while
    // the runner outlives this call.
    auto ai = std::make_unique<EnemyAi>(*unit, enemy, enemy->AiBehaviour, this,
                                        std::vector<engine::Vec3>(spawningPath.begin(), spawningPath.end()));
    m_Factory.Inject(*ai);
    // The reference is taken before the pointer is moved; the move changes the owner, not the
    // unit's address, so it stays valid below.
    UnitEntity& created = *unit;
    m_EnemyAIs.push_back(std::move(ai));
    m_EnemyEntities.push_back(std::move(unit));
    UnitKeyedTable::ReserveUnits(m_EnemyEntities.size()); // the enemy's entries come later, in frames of their own
    for (const engine::Ref<Waypoint>& waypoint : created.UnitWaypoints())
        m_Waypoints.push_back(waypoint);
    // The enemy is already in the roster here, so listeners of OnWaveSpawned find HasEnemy true.
    // m_Wave grows before the event and before any removal can start a wait, so each wait carries
    // the number of its own wave.
    if (!m_WaveSpawned) {
        m_WaveSpawned = true;
        ++m_Wave;
        OnWaveSpawned.Raise(true);
        if (m_Player) {
            // A stop source that has been stopped stays stopped, and EndWave stops this one, so
            // every wave needs a fresh source for its watcher.
            m_WorkerTokenSource = std::stop_source();
            Watch(*this, m_WorkerTokenSource.get_token()).Forget();
        }
        if (!IsSilent)
            AdvancedAudioManager::PlayBattleTheme(true);
    }
    if (m_CurrentProfile && ProfileEntity::IsSteamDeck())
        created.SetIsOutline(true);
    // This subscription is what leads from a death to RemoveEnemy, which takes it off again.
    if (HealthEntity* health = created.Health())
        health->OnDeath.Add(this, &FoeEntity::OnEnemyDeath);
    if (parent) {
        auto link = std::find_if(m_Childs.begin(), m_Childs.end(), [&](const ChildLink& l) { return l.parent.Get() == parent; });
        if (link == m_Childs.end()) {
            m_Childs.push_back({engine::Ref<IUnitEntity>(parent), {}});
            // push_back may have moved the vector's storage, so the iterator is set again to the
            // new last link.
            link = m_Childs.end() - 1;
        }
        link->children.emplace_back(&created);
    }
    return &created;
}

void FoeEntity::OnEnemyDeath(const HealthChangeContext& context)
{
    // Not forced, so when the last enemy dies the wave ends after a wait. This runs inside the
    // unit's own health event; RemoveEnemy keeps the unit in m_Dying, so it is not destroyed under
    // its caller.
    if (auto* unit = dynamic_cast<UnitEntity*>(context.Victim))
        RemoveEnemy(*unit, /*isSilent*/ false, /*isForce*/ false);
}

void FoeEntity::RemoveEnemy(UnitEntity& unit, bool isSilent, bool isForce)
{
    // A unit no longer in the list is ignored, which makes a repeated removal harmless to the
    // lists and the statistic.
    const auto entity = std::find_if(m_EnemyEntities.begin(), m_EnemyEntities.end(),
                                     [&](const std::unique_ptr<UnitEntity>& e) { return e.get() == &unit; });
    if (entity == m_EnemyEntities.end())
        return;
    if (HealthEntity* health = unit.Health())
        health->OnDeath.Remove(this, &FoeEntity::OnEnemyDeath);
    // Ownership moves into dying before the entry is erased, so the reference unit stays valid for
    // the rest of the function. Erasing it before visiting the children also ends the recursion if
    // links form a loop: the second visit no longer finds the unit.
    Dying dying;
    dying.unit = std::move(*entity);
    m_EnemyEntities.erase(entity);
    if (EnemyWaveSettings* settings = WaveSettings(); settings && settings->StatEnemyDefeated)
        SdkController::StatIncrease(settings->StatEnemyDefeated);

    // The children go first, with their own death runs; a child already gone is skipped.
    const auto link = std::find_if(m_Childs.begin(), m_Childs.end(), [&](const ChildLink& l) { return l.parent.Get() == &unit; });
    if (link != m_Childs.end()) {
        // A copy is needed because each nested removal calls ForgetLinks, which edits m_Childs and
        // would invalidate link and its list.
        const std::vector<engine::Ref<IUnitEntity>> children = link->children;
        for (const engine::Ref<IUnitEntity>& child : children)
            if (auto* childUnit = dynamic_cast<UnitEntity*>(child.Get()))
                RemoveEnemy(*childUnit, isSilent, false);
    }

    // Looked up only after the children are gone, since their removal erases from m_EnemyAIs and
    // would invalidate an earlier iterator.
    const auto ai = std::find_if(m_EnemyAIs.begin(), m_EnemyAIs.end(),
                                 [&](const std::unique_ptr<EnemyAi>& a) { return a->Unit() == &unit; });
    if (ai != m_EnemyAIs.end()) {
        (*ai)->StopExecutingBehaviour().Forget();
        for (const engine::Ref<Waypoint>& waypoint : unit.UnitWaypoints())
            m_Waypoints.erase(std::remove(m_Waypoints.begin(), m_Waypoints.end(), waypoint), m_Waypoints.end());
        dying.ai = std::move(*ai);
        m_EnemyAIs.erase(ai);
    }
    // Runs after the children were walked, as it deletes the link that named them.
    ForgetLinks(unit);
    UnitTimeTable::ForgetUnit(unit);
    m_Dying.push_back(std::move(dying));

    // Only the removal that empties the roster goes on to end the wave, and a silent one never
    // does.
    if (isSilent || !m_WaveSpawned || HasEnemy())
        return;
    if (isForce) {
        EndWave();
        return;
    }
    // Whole seconds count: an awaited time of 3.7 s becomes 3 * 1000 + 50 = 3050 ms. The wait
    // gives a script the chance to make its next enemies before the wave is declared over.
    const int milliseconds = static_cast<int>(std::trunc(m_AwaitedSpawnWaveTime)) * 1000 + RemovalWaitSlackMs;
    EndWaveAfter(*this, m_Token.get_token(), m_Wave, milliseconds).Forget();
}

// The wave ends only if it is still the same one, still running and still without enemies. When a
// parent and its last child go together, both may start a wait; the first to finish ends the wave
// and the second finds m_WaveSpawned false.
engine::async::Task<void> FoeEntity::EndWaveAfter(FoeEntity& self, std::stop_token token, int wave, int milliseconds)
{
    co_await engine::async::Delay(milliseconds / 1000.0, token);
    // A wait that belongs to a wave already over must not end a later one.
    if (wave == self.m_Wave && !self.HasEnemy() && self.m_WaveSpawned)
        self.EndWave();
}

void FoeEntity::EndWave()
{
    // Clearing the flag first makes removal waits still pending for this wave do nothing when they
    // resume.
    m_WaveSpawned = false;
    OnWaveSpawned.Raise(false);
    m_WorkerTokenSource.request_stop();
    if (!IsSilent)
        AdvancedAudioManager::PlayBattleTheme(false);
    m_DamageTier = 0;
    m_SpawnWaveTime = 0.0f;
    // Comes last, when the tier and the wave clock are back at zero, so a wave that follows from
    // the new day starts from tier 0.
    if (m_Time)
        m_Time->NextDay();
}

void FoeEntity::ForgetLinks(const IUnitEntity& unit)
{
    // Children are pruned before the links because the second pass drops links with no children
    // left. When a parent's only child goes, its link therefore disappears in the same call.
    for (ChildLink& link : m_Childs)
        link.children.erase(std::remove_if(link.children.begin(), link.children.end(),
                                           [&](const engine::Ref<IUnitEntity>& c) { return !c || c.Get() == &unit; }),
                            link.children.end());
    m_Childs.erase(std::remove_if(m_Childs.begin(), m_Childs.end(),
                                  [&](const ChildLink& l) { return !l.parent || l.parent.Get() == &unit || l.children.empty(); }),
                   m_Childs.end());
}

void FoeEntity::CleanUp(bool isSilent, bool isForce)
{
    // Restarts from the front each time, because one removal can take children out as well and
    // invalidate any iterator. Each call removes at least the front enemy, so the loop ends.
    while (!m_EnemyEntities.empty())
        RemoveEnemy(*m_EnemyEntities.front(), isSilent, isForce);
}

void FoeEntity::Tick()
{
    // By index: a runner's tick may make or remove enemies.
    for (std::size_t i = 0; i < m_EnemyAIs.size(); ++i)
        m_EnemyAIs[i]->Tick();
    SweepStrays();
    if (StartDebugWave())
        return;
    // With 60 s per tier, a clock at exactly 60.0 does not raise the tier, but the first tick
    // beyond it does. The clock then restarts from zero, dropping the excess, and a single tick
    // raises at most one tier.
    if (m_WaveSpawned) {
        m_SpawnWaveTime += engine::Time::DeltaTime();
        const float perTier = WaveSettings() ? WaveSettings()->SecondsForEvolutionTier : 0.0f;
        if (perTier > 0.0f && m_SpawnWaveTime > perTier) {
            ++m_DamageTier;
            m_SpawnWaveTime = 0.0f;
        }
    }
    // Watch only raises the flag; the removal happens here, outside any loop over the enemies.
    // Forcing makes EndWave run at once when the last one goes, and any wait started by a child's
    // unforced removal then finds the wave over.
    if (m_IsWaveDefeat) {
        CleanUp(/*isSilent*/ false, /*isForce*/ true);
        m_IsWaveDefeat = false;
    }
    // Last on purpose: a runner removed during its own tick sits in m_Dying and must not be
    // destroyed until the runner loop has finished.
    ReleaseDeadRunners();
}

// Runs on the main thread between its waits, so it reads the units and the hero where they live. Below a
// whole second the interval is nothing: it then checks once a frame instead of spinning.
engine::async::Task<void> FoeEntity::Watch(FoeEntity& self, std::stop_token token)
{
    // The lambda is not a coroutine itself: it picks a task and returns it, so its reference
    // captures are used only during the call. Settings are read for each pause, and 2.9 s is cut
    // to 2 s.
    const auto pause = [&self, &token]() -> engine::async::Task<void> {
        const float seconds = self.WaveSettings() ? std::trunc(self.WaveSettings()->TimeForEnemiesToDefeatWave) : 0.0f;
        if (seconds > 0.0f)
            return Delay(self, seconds, token);
        return NextFrame(self, token);
    };
    // One full interval passes before the first distance check, so a wave is not judged in the
    // moment it starts.
    co_await pause();
    while (!token.stop_requested() && self.HasEnemy()) {
        if (!self.AnyEnemyNearTheHero()) {
            self.m_IsWaveDefeat = true;
            Log::i("IsWaveDefeat");
            co_return;
        }
        co_await pause();
    }
}

bool FoeEntity::AnyEnemyNearTheHero() const
{
    const IUnitEntity* hero = m_Player ? m_Player->HeroEntity() : nullptr;
    // Answering true keeps Watch from declaring the wave defeated while there is no hero to
    // measure from.
    if (!hero)
        return true; // no hero to be far from
    // Squared lengths are compared, which needs no root. With a limit of 30, an enemy offset by
    // (18, 24) gives 324 + 576 = 900, which is not below 900, so it does not count as near.
    const float limit = WaveSettings() ? WaveSettings()->MaxDistanceForEnemiesToDefeatWave : 0.0f;
    const engine::Vec2 at = hero->Position();
    for (const std::unique_ptr<EnemyAi>& ai : m_EnemyAIs)
        if (const IUnitEntity* unit = ai->Unit()) {
            const engine::Vec2 d = unit->Position() - at;
            if (engine::Vec2::Dot(d, d) < limit * limit)
                return true;
        }
    return false;
}

// The developers' swarm, 20 s into the scene while its run-time switch is on; nothing else that tick.
bool FoeEntity::StartDebugWave()
{
    if (m_DebugWaveStarted || engine::Time::TimeSinceLevelLoad() < 20.0 || !engine::assets::AssetRegistry::Main())
        return false;
    const CheatsSettings* cheats = ShortAccess::Cheats();
    if (!cheats || !cheats->spawnWaveWithHeadswarms)
        return false;
    // Set before the wave is looked up, so the attempt is made once even if the lookup yields
    // nothing.
    m_DebugWaveStarted = true;
    static ShortAccess::Slot<WaveSetting> headSwarm("HeadSwarmWave");
    // The count -1 never equals m_Created, which starts at 0 and only grows, so this script's end
    // never starts a day by itself.
    if (WaveSetting* wave = headSwarm.Get())
        Night(*this, wave, m_Token.get_token(), -1).Forget();
    return true;
}

void FoeEntity::SweepStrays()
{
    // The first sweep comes as soon as the scene time passes zero. After a sweep at 12 s the next
    // one waits until the time is beyond 17 s.
    const double now = engine::Time::TimeSinceLevelLoad();
    if (!(now > m_TimeToKillStackedEnemy))
        return;
    // Each enemy is looked at once; a kill takes it out of the list through its death handler. The list of
    // strays keeps its room from sweep to sweep.
    m_Strays.clear();
    // Strays are collected first and killed afterwards, because a kill changes m_EnemyEntities and
    // would break this loop.
    for (const std::unique_ptr<UnitEntity>& unit : m_EnemyEntities)
        if (!unit->IsDead() && unit->Position().x > StackedEnemyPositionX)
            m_Strays.emplace_back(unit.get());
    for (const engine::Ref<IUnitEntity>& stray : m_Strays)
        if (auto* unit = dynamic_cast<UnitEntity*>(stray.Get()))
            HealthActions::Kill(nullptr, unit, unit->Position());
    m_TimeToKillStackedEnemy = now + KillStackedCooldown;
}

void FoeEntity::ReleaseDeadRunners()
{
    // An entry is kept while its runner has a valid run that is not yet complete. One without a
    // runner has no death run to wait for and goes at the next call.
    m_Dying.erase(std::remove_if(m_Dying.begin(), m_Dying.end(),
                                 [](const Dying& d) { return !d.ai || d.ai->Run().IsCompleted() || !d.ai->Run().IsValid(); }),
                  m_Dying.end());
}

IUnitEntity* FoeEntity::GetParent(IUnitEntity& entity) const
{
    // Climbs one level only: for a grandchild the answer is its direct parent, not the top of the
    // chain. A link whose parent no longer exists is passed over.
    for (const ChildLink& link : m_Childs)
        for (const engine::Ref<IUnitEntity>& child : link.children)
            if (child.Get() == &entity && link.parent)
                return link.parent.Get();
    return &entity;
}

std::vector<IUnitEntity*> FoeEntity::ChildsOf(const IUnitEntity& entity) const
{
    // Lists direct children only, in a vector of its own, so a caller may remove enemies while
    // walking it. The pointers do not own the units.
    std::vector<IUnitEntity*> out;
    for (const ChildLink& link : m_Childs)
        if (link.parent.Get() == &entity)
            for (const engine::Ref<IUnitEntity>& child : link.children)
                if (child)
                    out.push_back(child.Get());
    return out;
}

ITransform* FoeEntity::GetNearest(engine::Vec2 original) const
{
    UnitEntity* nearest = nullptr;
    float best = 0.0f;
    for (const std::unique_ptr<UnitEntity>& unit : m_EnemyEntities) {
        const engine::Vec2 delta = unit->Position() - original;
        const float d = engine::Vec2::Dot(delta, delta);
        // The first enemy is accepted whatever its distance, so best needs no large starting
        // value. Distances stay squared, which leaves the order unchanged.
        if (!nearest || d < best) {
            nearest = unit.get();
            best = d;
        }
    }
    return nearest;
}

template <class Kind>
ITransform* FoeEntity::NearestOf(engine::Vec2 original, std::span<Kind* const> priority, float srtDistanceMax) const
{
    // The order of kinds outweighs distance: an enemy of the first kind 4 units away beats one of
    // the second kind 1 unit away, if both are within the limit. Kinds are matched by the address
    // of their description.
    for (const Kind* kind : priority) {
        UnitEntity* nearest = nullptr;
        float best = 0.0f;
        for (const std::unique_ptr<UnitEntity>& unit : m_EnemyEntities) {
            if (&unit->Description() != kind)
                continue;
            const engine::Vec2 delta = unit->Position() - original;
            const float d = engine::Vec2::Dot(delta, delta);
            // The limit is already squared: with 25, an enemy offset by (3, 4) lies exactly on it
            // and is left out.
            if (d < srtDistanceMax && (!nearest || d < best)) {
                nearest = unit.get();
                best = d;
            }
        }
        if (nearest)
            return nearest;
    }
    // The fallback ignores both kind and limit, so it can return an enemy farther away than
    // srtDistanceMax. An empty priority list comes straight here.
    return GetNearest(original);
}

bool FoeEntity::PauseBehaviour(const IUnitEntity& unit, bool isPause)
{
    // A removed enemy's runner has moved to m_Dying, so its unit is not found here and the answer
    // is false.
    for (const std::unique_ptr<EnemyAi>& ai : m_EnemyAIs)
        if (ai && ai->Unit() == &unit) {
            ai->PauseExecutingBehaviour(isPause);
            return true;
        }
    return false;
}

ITransform* FoeEntity::GetNearest(engine::Vec2 original, std::span<EnemyDescription* const> priority, float srtDistanceMax) const
{
    // The template is defined in this source file, so this overload and NearestEnemy, one for each
    // description type, are what callers elsewhere use to reach it.
    return NearestOf(original, priority, srtDistanceMax);
}

ITransform* FoeEntity::NearestEnemy(engine::Vec2 original, std::span<UnitDescription* const> priority, float sqrDistanceMax) const
{
    return NearestOf(original, priority, sqrDistanceMax);
}

} // namespace durnhold
