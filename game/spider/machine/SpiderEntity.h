#pragma once
// The run service of the Spider, the walking machine that carries the hero up and down the wall. It keeps
// the machine's status, makes the machine when the wall has built its starting tier, seats the hero in it
// and reports itself ready only once the machine's first (silent) undock has ended. It turns the Spider's
// input into walking, docking at the current cave entrance (whose blocks the docking drill cuts open),
// undocking and the hero getting out and back in, and answers the narrow interfaces the lower floors declare
// for it: the wall's docking notice, the weather's look, the status for the input widgets and the touch
// buttons, and the camera's target.
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/camera/ICameraTargets.h"
#include "game/core/health/IHealthReceiver.h"
#include "game/core/health/IHealthTransmitter.h"
#include "game/core/session/SessionEntityBase.h"
#include "game/core/weather/IWeatherWall.h"
#include "game/hero/ISpiderMachine.h"
#include "game/hero/talents/ITalentContainer.h"
#include "game/input/interfaces/ISpiderStatusSource.h"
#include "game/porting/mobile/ISpiderTouchState.h"
#include "game/units/health/HealthEntity.h"
#include "game/wall/ISpiderEntity.h"

namespace durnhold {

class CursorEntity;
class ISpiderInput;
class PlayerDescription;
class PlayerEntity;
class ProfileEntityContainer;
class Spider;
class SpiderDescription;
class SpiderDrillEntity;
class TimeEntity;
class TurretEntity;
class WallEntity;
class WorldEntity;

class SpiderEntity final : public SessionEntityBase,
                           public engine::Object,
                           public ISpiderEntity,
                           public IWeatherSpider,
                           public ISpiderStatusSource,
                           public ISpiderTouchState,
                           public ISpiderCameraTarget,
                           public ISpiderMachine,
                           public ITalentContainer,
                           public IHealthReceiver,
                           public IHealthTransmitter {
public:
    static constexpr double DockingStep = 0.05; // s of real time between the approach's steps
    static constexpr const char* DeathScreen = "DeathScreen";

    SpiderEntity(ISpiderInput& input, TimeEntity& time, WorldEntity& world, CursorEntity& cursor, PlayerEntity& player,
                 TurretEntity& turrets, SpiderDescription& description, PlayerDescription& playerDescription, ProfileEntityContainer& profiles);
    ~SpiderEntity() override;

    // Keeps the callback until the machine's first undock has ended.
    void Init(Callback callback) override;
    void Tick() override;
    void Deinit(Callback callback) override;

    // Input handlers.
    void Move(float move);
    void Docking();
    void Undocking();
    void AttachPlayer();
    void DeattachPlayer();
    // Opens the relic shop, or closes it when it is open; nothing while the hero is outside the machine.
    void OpenShop();

    void MoveInternal(float move);
    void StopForce();
    void SwitchDockingState();
    void Undock(bool isSilent);
    void DockingProcess();
    void AttachPlayerInternal(bool isSilent);
    void DeattachPlayerInternal();
    void MovingToPlayerModule(std::function<void()> callBack);
    // Small enemies in the way die, large ones block; with StepDamage 0 anything hit blocks.
    bool OnBlockedMovingSpider(std::span<const engine::RaycastHit> hits, bool isStep);

    // The dash abilities' hooks: they own the motion, the machine plays its parts around it.
    void Dash(bool isUp, std::function<void()> onPrepareDashAnimationCallback);
    void EndDash(bool isDown);
    // Revives the shield to full, when the machine has one.
    void RefillShield();
    void SetSpeedByCheats(float value) { SpeedMultipler += value; }

    // ITalentContainer
    const std::vector<TalentDescription*>& Talents() const override;
    void SetTalent(TalentDescription& talent) override;

    // ISpiderStatusSource, ISpiderTouchState, ISpiderMachine
    SpiderStatus CurrentStatus() const override { return m_Status; }
    void SetCurrentStatus(SpiderStatus status);
    engine::Event<SpiderStatus>& OnChangeStatus() override { return m_OnChangeStatus; }
    SpiderStatus Status() const override { return m_Status; }
    bool IsPlayerAttached() const override { return m_IsPlayerAttached; }
    bool IsDash() const override { return m_IsDash; }
    bool IsCanChangingAttachingState() const override { return m_IsCanChangingAttachingState; }
    SpiderEntity* Machine() override { return this; }

    // ISpiderCameraTarget: (0, 0) without a machine.
    engine::Vec2 Position() const override;
    void SetPosition(engine::Vec2 position);
    // The bounds of the machine's health collider (the one on its contact receiver); an empty box at the
    // machine's position without one.
    engine::Rect SpiderBounds() const;
    IHealthChangeSource* Health() const override;
    // IHealthReceiver, IHealthTransmitter
    std::string_view Name() const override;
    TeamTag* Team() const override { return nullptr; }
    HealthEntity* Health() override;

    // IWeatherSpider
    void SetSnowState(bool state) override;
    void SetRainState(bool state) override;
    // ISpiderEntity
    engine::Event<>& OnDockingCompleted() override { return m_OnDockingCompleted; }

    float Speed() const;
    float DockingRange() const;
    bool CanDocking() const;
    bool IsPlayerIntoSpider() const;
    float MoveDirection() const { return m_MoveDirection; }
    bool IsShopping = false;
    int DrillingDistance = 1;
    float DrillingTime = 0.1f;
    float SpeedMultipler = 0.0f;
    float StepDamage = 0.0f;
    float ShieldHealth = 0.0f;
    float AdditiveHealth = 0.0f;

    durnhold::Spider* Spider() const;
    SpiderDrillEntity* Drill() const { return m_Drill.get(); }
    HealthEntity& HealthInternal() { return m_HealthInternal; }
    HealthEntity& Shield() { return m_Shield; }
    bool IsShowingDeathScreen = true;              // the machine's death opens the death window
    bool IsShieldOnDayStartedRefillLocked = false; // a day's start leaves the shield as it is
    float HealingPowerModifier = 0.0f;             // extra heal fraction from talents

    engine::Event<> OnUndockingCompleted;
    engine::Event<> onCaveOpening;
    engine::Event<> OnSpiderDestroyed;

private:
    void CheckRelics();
    void CreateSpider();
    void InitUndocking();
    void OnChangeIntoSpider(bool isInto);
    void OnDayStarted();
    void OnDeath();
    IHealthReceiver* HeroReceiver() const;
    engine::async::Task<void> DockingRoutine();
    engine::async::Task<void> WalkToModule(std::function<void()> callBack);
    void Dock(engine::Vec2 finalPosition);

    ISpiderInput& m_Input;
    TimeEntity& m_Time;
    WorldEntity& m_World;
    CursorEntity& m_Cursor;
    PlayerEntity& m_Player;
    TurretEntity& m_Turrets;
    SpiderDescription& m_Description;
    PlayerDescription& m_PlayerDescription;
    WallEntity* m_Wall;

    engine::Ref<durnhold::Spider> m_Spider;
    std::unique_ptr<SpiderDrillEntity> m_Drill;
    Callback m_InitedCallback;
    bool m_IsReady = false;       // the first undock has ended (or the run has no machine)
    bool m_RelicsChecked = false; // the bonuses are added once, before the machine is made
    SpiderStatus m_Status = SpiderStatus::Waiting;
    bool m_IsCanChangingAttachingState = true;
    bool m_IsPlayerAttached = false;
    bool m_IsDash = false;
    float m_MoveDirection = 0.0f;
    HealthEntity m_HealthInternal;
    HealthEntity m_Shield{0.0f, 0.0f};

    engine::Event<SpiderStatus> m_OnChangeStatus;
    engine::Event<> m_OnDockingCompleted;
    engine::ScopedConnection m_WallCreated;
    engine::ScopedConnection m_InitUndocking;
    engine::ScopedConnection m_IntoSpider;
    engine::ScopedConnection m_HullDeath;
    engine::ScopedConnection m_DayStarted;
    std::vector<engine::ScopedConnection> m_InputConnections;
    engine::async::Task<void> m_Docking;
    engine::async::Task<void> m_Walk;
    engine::async::Task<void> m_Drilling;
};

} // namespace durnhold
