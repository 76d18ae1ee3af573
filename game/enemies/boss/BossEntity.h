#pragma once
// The boss fight of a run. A countdown on the "BossTimer" label runs from the start of the run; when it
// expires a phase begins: the body slides in beside the Spider, the tentacle strikes, the gun throws acid,
// two borders close the Spider into a band and the phase's boss wave runs again and again to the battle
// music. Breaking the body's pain points ends the phase and starts the next countdown; after the last phase
// a final countdown leads into the laser finale, in which the eye awakens and kills the Spider. The core
// calls in through LastPhase, LastPhaseWithoutLaser, DeathEye and DeathBoss; EyeTransform is the eye.
// A profile whose boss is dead has no boss at all.
//
// Lifetimes: the service's movements and sequences are routines owned by the service itself; they are
// stopped at Deinit and with the service, and reach the boss parts only through Refs. The battle token (music
// and the wave loop) is replaced only after the old one is cancelled, and is cancelled at Deinit.
#include <functional>
#include <span>
#include <stop_token>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/camera/ICameraTrigger.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/core/session/SessionEntityBase.h"
#include "game/enemies/boss/BossDescription.h"
#include "game/porting/mobile/SpiderStatus.h"
#include "game/spider/machine/IBossSpawnNotifier.h"
#include "game/wall/core/ICoreBoss.h"
#include "game/units/health/HealthEntity.h"
#include "game/units/IBossTargets.h"

namespace engine {
class SceneObject;
}

namespace durnhold {

class BossAttackTentacleView;
class BossGunView;
class BossHealthView;
class CameraEntity;
class DifficultyContainer;
class FoeEntity;
class IBossSpider;
class ITransform;
class InjectedCreatingPrefabsFactory;
class PlayerEntity;
class ProfileEntityContainer;
class TimeEntity;
class TimerView;
class WaveSetting;

class BossEntity final : public SessionEntityBase,
                         public engine::Object,
                         public ICameraTrigger,
                         public IHealthTransmitter,
                         public IHealthReceiver,
                         public IBossSpawnNotifier,
                         public ICoreBoss,
                         public IBossTargets {
public:
    static constexpr const char* TimerObjectName = "BossTimer";
    static constexpr const char* RootObjectName = "Boss";
    static constexpr const char* CheatsError = "Зорвик, выключи читы!";

    // Offsets from the body's spawn column (world units), speeds (1/s of a movement) and waits (s).
    static constexpr float BodyCreateOffset = -3.0f;
    static constexpr float RestOffset = -10.0f;
    static constexpr float TentacleWithdrawOffset = -20.0f;
    static constexpr float EyeHiddenOffset = -60.0f;
    static constexpr float EyeStartOffset = -30.0f;
    static constexpr float EyeEndOffset = 1.0f;
    static constexpr float BodyLead = -1.5f;      // times the Spider's move direction
    static constexpr float BandCloseSpeed = 2.0f;
    static constexpr float FinaleBand = 56.0f;
    static constexpr double AwakeningWaitBeforeEye = 6.0;
    static constexpr double AwakeningWaitAfterEye = 5.0;
    static constexpr double AwakeningWaitAfterWakeUp = 3.0;
    static constexpr double CheatsErrorRepeat = 0.5;
    static constexpr float OriginSquaredLength = 1e-10f;

    // The camera, the difficulty table, the clock, the profiles and the hero service may be absent (tests):
    // without the table or the profiles the Normal boss plays.
    BossEntity(IBossSpider& spider, InjectedCreatingPrefabsFactory& factory, FoeEntity& foe, CameraEntity* camera = nullptr,
               DifficultyContainer* difficulty = nullptr, TimeEntity* time = nullptr, ProfileEntityContainer* profiles = nullptr,
               PlayerEntity* player = nullptr);
    ~BossEntity() override;
    BossEntity(const BossEntity&) = delete;
    BossEntity& operator=(const BossEntity&) = delete;

    // Session protocol.
    void Init(Callback callback) override;
    void PostInit() override;
    void Tick() override;
    void Deinit(Callback callback) override;

    // The core's calls.
    void LastPhase() override;
    void LastPhaseWithoutLaser(engine::Vec2 position, std::function<void()> callback) override;
    void DeathBoss(bool withEye, float speed) override;
    void DeathEye() override;
    void ForceStopBossTheme() override;
    // Hides the borders, the body and the eye (the ending).
    void Disable();

    // ICameraTrigger
    engine::Event<CameraDescriptionBase*>& OnTriggerStart() override { return m_OnTriggerStart; }
    engine::Event<CameraDescriptionBase*>& OnTriggerEnd() override { return m_OnTriggerEnd; }
    // IHealthTransmitter, IHealthReceiver
    std::string_view Name() const override { return "BossEntity"; }
    TeamTag* Team() const override { return nullptr; }
    HealthEntity* Health() override { return m_Present ? &m_Health : nullptr; }

    // The eye; none without a boss.
    engine::SceneObject* EyeTransform() const override { return m_Eye.Get(); }
    // The body's live pain points, as targets; valid until the next call.
    std::span<ITransform* const> DamagablePoints() override;
    // The chosen profile's boss is dead.
    bool IsDeath() const;
    // The chosen difficulty's boss; none (with one error line) when it is missing or has no phase.
    BossDescription* Description() const;

    int PhaseIndex() const { return m_PhaseIndex; }
    bool IsLastPhase() const { return m_IsLastPhase; }
    // IBossSpawnNotifier: true from a countdown's expiry until the phase's body dies.
    bool IsSpawned() const override { return m_IsSpawned; }
    engine::Event<bool>& OnBossSpawnedStateChange() override { return m_OnBossSpawnedStateChange; }
    // Whether the boss exists in this run (a live profile boss and a description with phases).
    bool IsPresent() const { return m_Present; }
    bool IsBattleThemeRunning() const { return m_BattleThemeToken.stop_possible() && !m_BattleThemeToken.stop_requested(); }
    // The finale's sequence (awakening, laser, the Spider's death) is still under way.
    bool IsFinaleRunning() const;
    int StatusSubscriptions() const { return m_IsStatusSubscribed ? 1 : 0; }

    // Whether the developer key that ends the countdown (F4) went down this frame; none: never.
    std::function<bool()> IsCheatKeyDown;

    engine::Event<> OnEyeDeath;

    // The boss parts (none before Init or without a boss).
    engine::SceneObject* Root() const { return m_Root.Get(); }
    BossAttackTentacleView* AttackView() const;
    BossHealthView* HealthView() const;
    BossGunView* Gun() const;
    engine::SceneObject* UpBorder() const { return m_UpBorder.Get(); }
    engine::SceneObject* DownBorder() const { return m_DownBorder.Get(); }
    engine::SceneObject* Laser() const { return m_Laser.Get(); }
    TimerView* TimerText() const;

private:
    using Routine = engine::async::Routine;

    float BX() const;
    const BossDescription::BossPhase* CurrentPhase() const;
    engine::async::RoutineHandle Launch(Routine routine);
    void StartCountdown(float seconds);
    void OnCountdownRemaining(float seconds);
    void OnCountdownExpired();
    void StartPhase(const BossDescription::BossPhase& phase);
    void BodyEntrance(const BossDescription::BossPhase* phase, engine::Vec2 target);
    void OnSpiderStatus(SpiderStatus status);
    void CloseBand(float available);
    void OpenBand(float speed);
    void StartBattleTheme();
    void OnTentacleHit(const BossDescription::BossPhase& phase);
    void OnBodyDeath(const HealthChangeContext& context);
    void StartLaserFinale();

    Routine Move(engine::Ref<engine::SceneObject> object, engine::Vec2 from, engine::Vec2 to, float speed, bool hideOnArrival);
    Routine MoveToSpider(engine::Ref<engine::SceneObject> object, engine::Vec2 from, engine::Vec2 to, float speed, bool hideOnArrival);
    Routine Awakening(bool withLaser, engine::Vec2 target);
    Routine LaserFinale();
    Routine AwakeningWithoutLaser(engine::Vec2 target, std::function<void()> callback);
    Routine SpiderDeath();
    Routine EyeFollowsSpider();
    static engine::async::Task<void> WaveLoop(BossEntity& self, WaveSetting* wave, std::stop_token token);

    IBossSpider& m_Spider;
    InjectedCreatingPrefabsFactory& m_Factory;
    FoeEntity& m_Foe;
    CameraEntity* m_Camera;
    DifficultyContainer* m_Difficulty;
    TimeEntity* m_Time;
    ProfileEntityContainer* m_Profiles;
    PlayerEntity* m_Player;

    BossDescription* m_Description = nullptr; // the one Init found; the parts were made from it
    bool m_Present = false;
    HealthEntity m_Health{100.0f, 100.0f};
    engine::ScopedConnection m_BodyDeath;
    engine::ScopedConnection m_StatusConnection;
    bool m_IsStatusSubscribed = false;
    bool m_CameraRegistered = false;

    engine::Ref<engine::SceneObject> m_Root;
    engine::Ref<engine::SceneObject> m_AttackView;
    engine::Ref<engine::SceneObject> m_HealthView;
    engine::Ref<engine::SceneObject> m_Gun;
    engine::Ref<engine::SceneObject> m_UpBorder;
    engine::Ref<engine::SceneObject> m_DownBorder;
    engine::Ref<engine::SceneObject> m_Eye;
    engine::Ref<engine::SceneObject> m_Laser;
    engine::Ref<engine::SceneObject> m_TimerObject;

    int m_PhaseIndex = 0;
    bool m_IsLastPhase = false;
    bool m_IsSpawned = false;
    std::stop_source m_TimerToken{std::nostopstate};
    std::stop_source m_BattleThemeToken{std::nostopstate};
    engine::async::RoutineHandle m_EyeFollow;
    engine::async::RoutineHandle m_Finale;
    int m_CountdownGeneration = 0;

    engine::Event<bool> m_OnBossSpawnedStateChange;
    engine::Event<CameraDescriptionBase*> m_OnTriggerStart;
    engine::Event<CameraDescriptionBase*> m_OnTriggerEnd;
};

} // namespace durnhold
