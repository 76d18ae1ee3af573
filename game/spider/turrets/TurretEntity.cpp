/*
 * Runs turrets from mounting to shutdown. Init starts a coroutine that waits for the mount point,
 * mounts the starting turret and only then connects the input events, so no handler runs without a
 * point having been found. SetActive opens the gate m_State, which aiming, shooting, ticking and
 * switching check before they act. Both ways of switching, the buttons and the window, end in the
 * coroutine Switch, which hides the old turret, makes the new one current and shows it. m_Angle
 * belongs to this class, not to a turret, so the aim carries over from one turret to the next.
 */
#include "game/spider/turrets/TurretEntity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/app/Application.h"
#include "engine/async/Yield.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"
#include "game/core/settings/CheatsSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/time/TimeEntity.h"
#include "game/hero/talents/TalentDescription.h"
#include "game/hero/talents/TalentInjector.h"
#include "game/input/cursor/CursorEntity.h"
#include "game/input/interfaces/ITurretInput.h"
#include "game/porting/mobile/WeaponSwitchButton.h"
#include "game/spider/turrets/ITurret.h"
#include "game/spider/turrets/ITurretSwitchChoice.h"
#include "game/spider/turrets/TurretDescription.h"
#include "game/spider/turrets/TurretPoint.h"
#include "game/spider/turrets/TurretSettings.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {
namespace {
// Times the moving sound only; the activation delay uses the other clock, so the two values must
// not be compared.
double Now() { return engine::Time::TimeSinceLevelLoad(); }
// The activation delay is counted on the scaled clock of the process: control comes on as the machine is made,
// which can be before the game scene is the active one and its clock starts again from 0.
double ActivationNow() { return engine::Time::TimeSinceStart(); }
constexpr float DegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
} // namespace

TurretEntity::TurretEntity(PlayerEntity& playerEntity, ITurretInput& input, TurretSettings& settings, CursorEntity& cursor,
                           TimeEntity& time, TalentInjector& talentInjector, engine::Scene* scene)
    : m_PlayerEntity(playerEntity), m_Input(input), m_Settings(settings), m_Cursor(cursor), m_Time(time),
      m_TalentInjector(talentInjector), m_Scene(scene)
{
}

TurretEntity::~TurretEntity()
{
    // Goes straight to the channel, so the minimum playing time cannot hold the stop back.
    StopTurretMovingChannel();
    if (m_SwitchTurretToken)
        m_SwitchTurretToken->request_stop();
}

// A scene given to the constructor wins; otherwise the active one is looked up on each call, as it
// may change between calls. Null when there is no application.
engine::Scene* TurretEntity::Scene() const
{
    if (m_Scene)
        return m_Scene;
    engine::Application* app = engine::Application::Current();
    return app ? app->Scenes().Active() : nullptr;
}

ITurret* TurretEntity::Turret() const { return m_Turret.Get(); }

void TurretEntity::SetTurret(ITurret* turret) { m_Turret = engine::Ref<ITurret>(turret); }

// Strictly later than the stored time: with control switched on at 10.00 the delay is over after
// 10.01, not at it.
bool TurretEntity::TurretActivationCompleted() const { return ActivationNow() > m_FinishActivationTime; }

// Lifecycle --------------------------------------------------------------------------------------------------

void TurretEntity::Init(Callback callback)
{
    // The task is kept in a member because the search for the mount point can last many frames;
    // Deinit replaces it with an empty one.
    m_Mounting = OnChangeGameZone();
    SessionEntityBase::Init(std::move(callback));
    WeaponSwitchButton::TurretEntity.Set(this);
}

engine::async::Task<void> TurretEntity::OnChangeGameZone()
{
    TurretPoint* point = nullptr;
    while (true) {
        // Asked again on every pass: the scene may be null or a different one after the yield.
        engine::Scene* scene = Scene();
        point = scene ? scene->FindFirst<TurretPoint>() : nullptr;
        if (point)
            break;
        co_await engine::async::Yield{};
    }
    // Must be stored before the first AddTurret, which refuses to mount without a point.
    m_TurretPoint = engine::Ref<TurretPoint>(point);

    if (TurretDescription* starting = m_Settings.StartingTurret) {
        // Mounted first, the starting turret takes index 0 of an empty list, which agrees with the
        // initial m_CurrentTurretId.
        if (ITurret* turret = AddTurret(*starting, true)) {
            SetTurret(turret);
            OnSwitchTurret(starting);
        }
    } else {
        Log::e(m_Settings.AssetPath() + ": field 'StartingTurret': missing; the run has no turret");
    }

    // Dropping older connections first keeps a repeated mounting from handling each input twice.
    m_InputConnections.clear();
    m_InputConnections.push_back(m_Input.OnAimInput().AddScoped([this](engine::Vec2) { OnRotateInput(); }));
    m_InputConnections.push_back(m_Input.OnShootStart().AddScoped([this] { OnShootStart(); }));
    m_InputConnections.push_back(m_Input.OnShootFinish().AddScoped([this] { OnShootFinish(); }));
    m_InputConnections.push_back(m_Input.OnSwitchTurret().AddScoped([this](int input) { TrySwitchTurret(input); }));
    m_InputConnections.push_back(m_Input.OnSwitchTurretWindow().AddScoped([this](bool state) { SwitchTurretWindow(state); }));

    const CheatsSettings* cheats = ShortAccess::Cheats();
    if (cheats && cheats->CheatUnlockAllTurrets())
        for (TurretDescription* description : m_Settings.Turrets) {
            // Skips empty entries and turrets already mounted, so the starting turret is not added
            // a second time.
            if (!description || HasTurret(*description))
                continue;
            // Mounted inactive: the starting turret stays the current one.
            AddTurret(*description, false);
            description->SetIsUnlocked(true);
            m_TalentInjector.OpenBranch(description->TalentBranch);
        }
}

void TurretEntity::Deinit(Callback callback)
{
    // Cleared directly rather than through SetActive, so no OnTurretStateChanged is raised and no
    // ForceCleanUp runs, which would fire a railgun's prepared charge.
    m_State = false;
    m_InputConnections.clear();
    m_WindowClosed.Disconnect();
    m_Mounting = {};
    StopTurretMovingSound(true);
    SessionEntityBase::Deinit(std::move(callback));
    // The unlocked flag sits on the description, not on the mounted turret, so it has to be taken
    // back here for each turret of the run.
    for (const auto& turret : m_Turrets)
        if (ITurret* t = turret.Get(); t && t->Description())
            t->Description()->SetIsUnlocked(false);
}

ITurret* TurretEntity::AddTurret(TurretDescription& description, bool state)
{
    TurretPoint* point = m_TurretPoint.Get();
    if (!point) {
        Log::e("[TurretEntity] " + description.AssetPath() + " cannot be mounted: the machine has no turret point yet");
        return nullptr;
    }
    ITurret* turret = description.Create(*point);
    if (!turret)
        return nullptr;
    turret->SetActive(state);
    m_Turrets.emplace_back(turret);
    // A flat list for Talents(); SetTalent does not use it but searches the descriptions, since it
    // needs the owner.
    m_TalentsInternal.insert(m_TalentsInternal.end(), description.Talents.begin(), description.Talents.end());
    // Raised after both lists have grown, so a listener that reads TurretsQuantity gets the new
    // count.
    OnTurretQuantityChanged();
    return turret;
}

bool TurretEntity::HasTurret(const TurretDescription& description) const
{
    // Descriptions are compared by address, and a reference whose turret is gone never matches.
    return std::any_of(m_Turrets.begin(), m_Turrets.end(), [&](const engine::Ref<ITurret>& t) {
        return t.Get() && t.Get()->Description() == &description;
    });
}

void TurretEntity::Move(int customRadus)
{
    // The int argument selects the direction overload of UpdatePosition; m_Angle keeps its value.
    if (ITurret* turret = Turret())
        turret->UpdatePosition(customRadus);
}

// Control and ticking ----------------------------------------------------------------------------------------

void TurretEntity::SetActive(bool value)
{
    // A repeated value neither restarts the activation delay nor raises the event again.
    if (value == m_State)
        return;
    if (value) {
        m_FinishActivationTime = ActivationNow() + ActivateTurretAttackDelay;
    } else {
        StopTurretMovingSound(true);
        // Runs while m_State is still true; for a railgun this releases the charge as a shot.
        if (ITurret* turret = Turret())
            turret->ForceCleanUp();
    }
    // Set before the event, so listeners that ask State() see the new value.
    m_State = value;
    OnTurretStateChanged(value);
}

void TurretEntity::Tick()
{
    ITurret* turret = Turret();
    // Done on each tick while input is locked, even with control off. For the charging turrets
    // this drops the charge without a shot.
    if (m_Input.IsLocked() && turret)
        turret->CleanUp();
    if (!m_State)
        return;
    if (m_FinishActivationTime < ActivationNow() && !m_Input.IsLocked() && turret)
        turret->Tick();
}

// Aiming ------------------------------------------------------------------------------------------------------

float TurretEntity::TargetAngle(engine::Vec2 d)
{
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Written as a negation so that a NaN length is caught too, as well as a vector too short to
    // divide by.
    if (!(length >= 1e-15f))
        return 0.0f;
    // The unsigned angle to (-1, 0), positive on the upper side (level counts as upper).
    const float c = std::acos(std::clamp(-d.x / length, -1.0f, 1.0f)) * DegreesPerRadian;
    // For d = (-1, 1) the cosine is about 0.707 and the result 45; for (0, -1) it is 0 and the
    // result -90; for (1, 0) the result is 180.
    return d.y < 0.0f ? -c : c;
}

void TurretEntity::OnRotateInput() { RotateTo(m_Cursor.GetCursorWorldPosition()); }

void TurretEntity::RotateTo(engine::Vec2 cursor)
{
    ITurret* turret = Turret();
    TurretPoint* point = m_TurretPoint.Get();
    if (!m_State || m_Time.IsPaused() || !turret || !point || !turret->Description())
        return;
    // Measured from the mount point, not from the turret, which itself moves with the angle.
    const engine::Vec2 origin = point->Owner().Position();
    float c = TargetAngle({cursor.x - origin.x, cursor.y - origin.y});
    // No nonzero float difference is below the smallest denormal, so this holds only when the
    // angle is exactly on target.
    if (std::fabs(c - m_Angle) < std::numeric_limits<float>::denorm_min()) {
        StopTurretMovingSound(false);
        return;
    }
    const float limit = turret->Description()->MovingAngle;
    // At a limit with the target still further out there is nothing left to turn, so the sound
    // ends; a target back inside passes.
    if ((c > m_Angle && m_Angle >= limit) || (c < m_Angle && m_Angle <= -limit)) {
        StopTurretMovingSound(false);
        return;
    }
    const float step = std::copysign(turret->MovingSpeed() * engine::Time::DeltaTime(), c - m_Angle);
    // At 60 degrees/s and a 0.02 s frame the step is 1.2: from 10 toward 30 the angle becomes
    // 11.2, while toward 10.5 the step would overshoot and c stays 10.5, landing exactly.
    if (std::fabs(step) < std::fabs(c - m_Angle))
        c = m_Angle + step;
    m_Angle = std::clamp(c, -limit, limit);
    turret->UpdatePosition(m_Angle);
    StartTurretMovingSound();
}

void TurretEntity::StartTurretMovingSound()
{
    if (m_TurretMoving)
        return;
    // Set even when there is no clip, so the start is not tried again on each aim event.
    m_TurretMoving = true;
    m_TurretMovingStartTime = Now();
    if (!m_Settings.TurretMovingSound.Clip)
        return;
    AudioChannel* channel = AdvancedAudioManager::Play(m_Settings.TurretMovingSound, AudioContext::Default(), true);
    m_TurretMovingChannel = channel;
    m_TurretMovingPlay = channel ? channel->PlayCount() : 0;
}

void TurretEntity::StopTurretMovingSound(bool forced)
{
    if (!m_TurretMoving)
        return;
    // With a minimum of 0.1 s, a stop 0.06 s after the start is ignored, not queued; a later call
    // has to end the sound. Forced stops skip this.
    if (!forced && Now() - m_TurretMovingStartTime <= m_Settings.TurretMovingSoundMinTime)
        return;
    m_TurretMoving = false;
    StopTurretMovingChannel();
}

void TurretEntity::StopTurretMovingChannel()
{
    if (AudioChannel* channel = m_TurretMovingChannel.Get(); channel && channel->PlayCount() == m_TurretMovingPlay)
        channel->Stop();
    m_TurretMovingChannel = {};
}

// Shooting ----------------------------------------------------------------------------------------------------

void TurretEntity::OnShootStart()
{
    // A press during a pause or with control off is dropped, not remembered.
    if (ITurret* turret = Turret(); turret && m_State && !m_Time.IsPaused())
        turret->ShootStart();
}

void TurretEntity::OnShootFinish()
{
    if (ITurret* turret = Turret(); turret && m_State && !m_Time.IsPaused())
        turret->ShootFinish();
}

// Switching ---------------------------------------------------------------------------------------------------

void TurretEntity::TrySwitchTurret(int input)
{
    ITurret* turret = Turret();
    const int count = static_cast<int>(m_Turrets.size());
    if (!m_State || count < 2 || m_SwitchingProcess || !turret || !turret->CanSwitch() || !m_IsCanSwitchTurret)
        return;
    // The remainder keeps the sign of the dividend: with 3 turrets, current 2 and input 1 give 0,
    // while current 0 and input -1 give -1, which the next check turns into 2.
    int index = (input + m_CurrentTurretId) % count;
    if (index < 0)
        index = count - 1;
    // Moves ahead of m_Turret, which changes only after the old turret has hidden.
    m_CurrentTurretId = index;
    m_Switch = Switch(m_Turrets[static_cast<std::size_t>(index)]);
}

// The reference is taken by value, so it lives in the coroutine and survives m_Turrets growing
// during an await.
engine::async::Task<void> TurretEntity::Switch(engine::Ref<ITurret> target)
{
    // The stop has to be requested before emplace replaces the source, or the earlier switch could
    // no longer be reached.
    if (m_SwitchTurretToken)
        m_SwitchTurretToken->request_stop();
    m_SwitchTurretToken.emplace();
    // Named, not temporaries inside the awaits: the compiler mishandles a temporary that owns the token there.
    const TurretSwitchCancel cancel{m_SwitchTurretToken->get_token()};
    const std::stop_token& token = cancel.token;
    if (m_Settings.TurretSwitchSound.Clip)
        AdvancedAudioManager::Play(m_Settings.TurretSwitchSound);
    // Keeps TrySwitchTurret out until the end; ChooseTurret does not look at it and may start a
    // newer switch.
    m_SwitchingProcess = true;

    if (ITurret* old = Turret()) {
        engine::async::Task<void> hide = old->Hide(cancel);
        co_await hide;
    }
    if (token.stop_requested())
        co_return; // the newer switch finishes the work

    // Asked again, since the current turret may have gone during the await.
    if (ITurret* old = Turret())
        old->SetActive(false);
    ITurret* turret = target.Get();
    if (!turret) {
        // Without this reset a vanished target would leave the switch buttons blocked.
        m_SwitchingProcess = false;
        m_SwitchTurretToken.reset();
        co_return;
    }
    SetTurret(turret);
    // Placed before it is activated, so the new turret appears at the angle the old one had.
    turret->UpdatePosition(m_Angle);
    if (m_IsCanSwitchTurret) {
        turret->SetActive(true);
        engine::async::Task<void> show = turret->Show(cancel);
        co_await show;
    }
    if (token.stop_requested())
        co_return;
    // The pointer from before the await may be stale, so the reference is read again.
    turret = target.Get();
    if (turret && turret->Description()) {
        OnSwitchTurret(turret->Description());
        Log::i("Current " + turret->Owner().Name());
    }
    // Cleared after OnSwitchTurret, so a listener that calls TrySwitchTurret from that event is
    // still refused.
    m_SwitchingProcess = false;
    m_SwitchTurretToken.reset();
}

void TurretEntity::SwitchTurretWindow(bool state)
{
    if (!m_State || !m_IsCanSwitchTurret)
        return;
    if (state)
        ShowSwitchTurretWindow();
    else
        HideSwitchTurretWindow();
}

void TurretEntity::ShowSwitchTurretWindow()
{
    if (m_IsWindowOpened)
        return;
    if (!m_Settings.SwitchTurretWindow) {
        Log::w(m_Settings.AssetPath() + ": field 'SwitchTurretWindow': missing; the switch window does not open");
        return;
    }
    m_IsWindowOpened = true;
    WindowsAggregator::SetWindow(m_Settings.SwitchTurretWindow->ID(), false);
    m_WindowClosed = WindowsAggregator::OnCloseWindow.AddScoped([this](const std::string& id) { OnWindowClosed(id); });
}

void TurretEntity::HideSwitchTurretWindow()
{
    // Only asks for the close; the flag and the connection are reset in OnWindowClosed, which also
    // covers a window closed by other means.
    if (m_IsWindowOpened && m_Settings.SwitchTurretWindow)
        WindowsAggregator::CloseWindow(m_Settings.SwitchTurretWindow->ID());
}

void TurretEntity::OnWindowClosed(const std::string& windowId)
{
    const WindowAsset* asset = m_Settings.SwitchTurretWindow;
    // The event reports any window by its id, so others are filtered out here.
    if (!asset || windowId != asset->ID())
        return;
    m_IsWindowOpened = false;
    m_WindowClosed.Disconnect();
    Window* window = WindowsAggregator::GetWindow(*asset);
    const auto* choice = window ? window->Owner().GetComponent<ITurretSwitchChoice>() : nullptr;
    // A missing window, component or choice arrives as null and leaves the turret as it is.
    ChooseTurret(choice ? choice->ChosenTurret() : nullptr);
}

void TurretEntity::ChooseTurret(const TurretDescription* chosen)
{
    if (!chosen)
        return;
    for (std::size_t i = 0; i < m_Turrets.size(); ++i) {
        ITurret* turret = m_Turrets[i].Get();
        if (!turret || turret->Description() != chosen)
            continue;
        // During a switch the index already names its target, so choosing that target again does
        // not restart it.
        if (static_cast<int>(i) != m_CurrentTurretId) {
            m_CurrentTurretId = static_cast<int>(i);
            m_Switch = Switch(m_Turrets[i]);
        }
        return;
    }
}

// Talents -----------------------------------------------------------------------------------------------------

void TurretEntity::SetTalent(TalentDescription& talent)
{
    for (const auto& ref : m_Turrets) {
        ITurret* turret = ref.Get();
        if (!turret || !turret->Description())
            continue;
        const auto& talents = turret->Description()->Talents;
        // The first mounted turret that lists the talent gets its parameters and the search ends;
        // with no such turret nothing happens.
        if (std::find(talents.begin(), talents.end(), &talent) != talents.end()) {
            turret->SetParameters(talent.Params);
            return;
        }
    }
}

} // namespace durnhold
