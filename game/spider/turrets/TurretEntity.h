#pragma once
// The run service of the turrets on the Spider: it mounts the starting turret once the machine's mount point
// exists, keeps the mounted turrets, turns the current one toward the aim cursor, hands it the shot button
// and ticks it, switches turrets by the buttons or through the switch window, and gives bought talents to
// the turret they belong to. The machine switches turret control on and off (State).
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/audio/AudioChannel.h"
#include "game/core/session/SessionEntityBase.h"
#include "game/hero/talents/ITalentContainer.h"
#include "game/porting/mobile/ITurretTouchState.h"

namespace engine {
class Scene;
}

namespace durnhold {

class CursorEntity;
class ITurret;
class ITurretInput;
class PlayerEntity;
class TalentInjector;
class TimeEntity;
class TurretDescription;
class TurretPoint;
class TurretSettings;

class TurretEntity final : public SessionEntityBase,
                           public engine::Object,
                           public ITalentContainer,
                           public ITurretTouchState {
public:
    static constexpr double ActivateTurretAttackDelay = 0.01; // s of game time after control comes on

    // The mount point is looked for in scene (null: the active scene).
    TurretEntity(PlayerEntity& playerEntity, ITurretInput& input, TurretSettings& settings, CursorEntity& cursor,
                 TimeEntity& time, TalentInjector& talentInjector, engine::Scene* scene = nullptr);
    ~TurretEntity() override;

    void Init(Callback callback) override;
    void Deinit(Callback callback) override;
    void Tick() override;

    void SetActive(bool value);
    ITurret* AddTurret(TurretDescription& description, bool state);
    bool IsTurretActivated(const TurretDescription& description) const { return HasTurret(description); }
    bool HasTurret(const TurretDescription& description) const;
    void Move(int customRadus);

    // ITurretTouchState
    bool State() const override { return m_State; }
    bool IsCanSwitchTurret() const override { return m_IsCanSwitchTurret; }
    int TurretsQuantity() const override { return static_cast<int>(m_Turrets.size()); }
    void SetIsCanSwitchTurret(bool value) { m_IsCanSwitchTurret = value; }

    ITurret* Turret() const;
    void SetTurret(ITurret* turret);
    int CurrentTurretId() const { return m_CurrentTurretId; }
    const std::vector<engine::Ref<ITurret>>& Turrets() const { return m_Turrets; }
    float Angle() const { return m_Angle; }
    bool SwitchingProcess() const { return m_SwitchingProcess; }
    bool IsWindowOpened() const { return m_IsWindowOpened; }
    bool TurretActivationCompleted() const;
    PlayerEntity& Player() const { return m_PlayerEntity; }
    bool IsMovingSoundPlaying() const { return m_TurretMoving; }

    // ITalentContainer
    const std::vector<TalentDescription*>& Talents() const override { return m_TalentsInternal; }
    void SetTalent(TalentDescription& talent) override;

    // Input handlers.
    // Toward the aim cursor (the event's own vector is not used: the cursor follows the aim input).
    void OnRotateInput();
    // One frame's turn toward a world point, within the turret's MovingAngle.
    void RotateTo(engine::Vec2 cursor);
    void OnShootStart();
    void OnShootFinish();
    void TrySwitchTurret(int input);
    void SwitchTurretWindow(bool state);
    void OnWindowClosed(const std::string& windowId);
    // The window's choice: a switch to the first mounted turret of that description, unless it is current;
    // it cancels a switch under way and does not ask the turret whether it may switch.
    void ChooseTurret(const TurretDescription* chosen);

    // Degrees from straight out (-x) to d, positive on the upper side, level counting as upper; 0 for no d.
    static float TargetAngle(engine::Vec2 d);

    engine::Event<> OnTurretQuantityChanged;
    engine::Event<bool> OnTurretStateChanged;
    engine::Event<TurretDescription*> OnSwitchTurret;

private:
    engine::async::Task<void> OnChangeGameZone();
    engine::async::Task<void> Switch(engine::Ref<ITurret> turret);
    void ShowSwitchTurretWindow();
    void HideSwitchTurretWindow();
    void StartTurretMovingSound();
    void StopTurretMovingChannel();
    void StopTurretMovingSound(bool forced);
    engine::Scene* Scene() const;

    PlayerEntity& m_PlayerEntity;
    ITurretInput& m_Input;
    TurretSettings& m_Settings;
    CursorEntity& m_Cursor;
    TimeEntity& m_Time;
    TalentInjector& m_TalentInjector;
    engine::Scene* m_Scene;

    std::vector<engine::Ref<ITurret>> m_Turrets;
    int m_CurrentTurretId = 0;
    engine::Ref<ITurret> m_Turret;
    engine::Ref<TurretPoint> m_TurretPoint;
    float m_Angle = 0.0f;
    double m_FinishActivationTime = 0.0;
    double m_TurretMovingStartTime = 0.0;
    // The aim's moving sound: started (with or without a clip to play) and the channel it plays on, with that
    // channel's play count then, so a channel handed to another sound since is left alone. Stopped on the
    // channel itself, not through a fresh stop source for each start: the aim starts and stops it all the time.
    bool m_TurretMoving = false;
    engine::Ref<AudioChannel> m_TurretMovingChannel;
    std::uint64_t m_TurretMovingPlay = 0;
    std::optional<std::stop_source> m_SwitchTurretToken;
    bool m_SwitchingProcess = false;
    bool m_State = false;
    std::vector<TalentDescription*> m_TalentsInternal;
    bool m_IsCanSwitchTurret = true;
    bool m_IsWindowOpened = false;

    engine::async::Task<void> m_Mounting;
    engine::async::Task<void> m_Switch;
    std::vector<engine::ScopedConnection> m_InputConnections;
    engine::ScopedConnection m_WindowClosed;
};

} // namespace durnhold
