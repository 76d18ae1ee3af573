/*
 * Runs the boss fight as a chain of countdowns and phases. Init builds the boss's parts hidden and
 * PostInit starts the first countdown; when it expires, StartPhase brings in the body, tentacle,
 * gun, borders, music and waves. The body's death reaches OnBodyDeath, which withdraws the parts
 * through DeathBoss, moves on to the next phase and starts another countdown. With no phase left,
 * that countdown leads to the laser finale, which ends by killing the Spider. Movements are
 * routines started through Launch, while two stop sources end the countdown and the music with its
 * waves.
 */
#include "game/enemies/boss/BossEntity.h"

#include <exception>
#include <string>

#include <SDL_scancode.h>

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/async/TaskCanceled.h"
#include "engine/async/Yield.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Animator.h"
#include "engine/scene/Scene.h"
#include "game/core/achievements/SdkController.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/background/ParallaxBehaviour.h"
#include "game/core/camera/CameraEntity.h"
#include "game/core/difficulty/DifficultyContainer.h"
#include "game/core/log/Log.h"
#include "game/core/profile/ProfileEntityContainer.h"
#include "game/core/routines/CoroutineHelper.h"
#include "game/core/settings/BuildSettings.h"
#include "game/core/settings/ShortAccess.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/core/time/TimeEntity.h"
#include "game/enemies/FoeEntity.h"
#include "game/enemies/boss/BossAttackTentacleView.h"
#include "game/enemies/boss/BossGunView.h"
#include "game/enemies/boss/BossHealthView.h"
#include "game/enemies/boss/IBossSpider.h"
#include "game/enemies/boss/TimerView.h"
#include "game/enemies/waves/WaveSetting.h"
#include "game/hero/PlayerEntity.h"
#include "game/units/health/HealthActions.h"
#include "game/wall/scrap/LinkView.h"

namespace durnhold {

using engine::async::NextFrame;
using engine::async::WaitForSeconds;

namespace {

engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return a + (b - a) * t; }

void Show(const engine::Ref<engine::SceneObject>& object, bool active)
{
    if (engine::SceneObject* o = object.Get())
        o->SetActive(active);
}

// Searches depth first, the object itself before its children, so the first of several objects
// with the same name wins.
engine::SceneObject* FindByName(engine::SceneObject& object, std::string_view name)
{
    if (object.Name() == name)
        return &object;
    for (engine::SceneObject* child : object.Children())
        if (engine::SceneObject* found = FindByName(*child, name))
            return found;
    return nullptr;
}

void SetParallax(const engine::Ref<engine::SceneObject>& object, bool enabled)
{
    if (engine::SceneObject* o = object.Get())
        if (auto* parallax = o->GetComponent<ParallaxBehaviour>())
            parallax->SetEnabled(enabled);
}

} // namespace

BossEntity::BossEntity(IBossSpider& spider, InjectedCreatingPrefabsFactory& factory, FoeEntity& foe, CameraEntity* camera,
                       DifficultyContainer* difficulty, TimeEntity* time, ProfileEntityContainer* profiles, PlayerEntity* player)
    : m_Spider(spider), m_Factory(factory), m_Foe(foe), m_Camera(camera), m_Difficulty(difficulty), m_Time(time),
      m_Profiles(profiles), m_Player(player)
{
    // Kept as a replaceable function; Tick checks that it is not empty before calling it.
    IsCheatKeyDown = [] { return engine::input::InputSystem::Main().KeyWentDown(SDL_SCANCODE_F4); };
}

BossEntity::~BossEntity()
{
    // Routines started through Launch use this object, so none may run on after it. The countdown
    // and the wave loop are ended through their tokens instead.
    engine::async::Scheduler::Main().StopAll(*this);
    if (m_BattleThemeToken.stop_possible())
        m_BattleThemeToken.request_stop();
    if (m_TimerToken.stop_possible())
        m_TimerToken.request_stop();
}

// Lookups ----------------------------------------------------------------------------------------------------

bool BossEntity::IsDeath() const
{
    // With no profile chosen, the boss counts as alive.
    return m_Profiles && m_Profiles->ChooseEntity && m_Profiles->ChooseEntity->IsBossDeath;
}

BossDescription* BossEntity::Description() const
{
    if (!m_Difficulty) {
        Log::e("[BossEntity] no difficulty table: the run has no boss");
        return nullptr;
    }
    // Without a chosen profile the boss of the Normal difficulty is used.
    const Difficulty difficulty =
        m_Profiles && m_Profiles->ChooseEntity ? m_Profiles->ChooseEntity->CurrentDifficulty : Difficulty::Normal;
    BalanceObject* settings = (*m_Difficulty)[difficulty].BossSettings;
    auto* description = dynamic_cast<BossDescription*>(settings);
    if (!description) {
        Log::e(fmt::format("[BossEntity] {}: field 'BossSettings' of difficulty {}: not a BossDescription; the run has no boss",
                           m_Difficulty->AssetPath(), static_cast<int>(difficulty)));
        return nullptr;
    }
    // Init reads the first phase without a check, so an empty list has to be refused here.
    if (description->Phases.empty()) {
        Log::e(fmt::format("[BossEntity] {}: field 'Phases': empty; the run has no boss", description->AssetPath()));
        return nullptr;
    }
    return description;
}

float BossEntity::BX() const { return m_Description ? m_Description->BodySpawnPosition.x : 0.0f; }

const BossDescription::BossPhase* BossEntity::CurrentPhase() const
{
    // The index runs one past the end once the last body has died: with three phases it is then 3,
    // and null tells the callers that only the finale is left.
    if (!m_Description || m_PhaseIndex < 0 || m_PhaseIndex >= static_cast<int>(m_Description->Phases.size()))
        return nullptr;
    return &m_Description->Phases[static_cast<size_t>(m_PhaseIndex)];
}

BossAttackTentacleView* BossEntity::AttackView() const
{
    engine::SceneObject* o = m_AttackView.Get();
    return o ? o->GetComponent<BossAttackTentacleView>() : nullptr;
}

BossHealthView* BossEntity::HealthView() const
{
    engine::SceneObject* o = m_HealthView.Get();
    return o ? o->GetComponent<BossHealthView>() : nullptr;
}

BossGunView* BossEntity::Gun() const
{
    engine::SceneObject* o = m_Gun.Get();
    return o ? o->GetComponent<BossGunView>() : nullptr;
}

TimerView* BossEntity::TimerText() const
{
    engine::SceneObject* o = m_TimerObject.Get();
    return o ? o->GetComponent<TimerView>() : nullptr;
}

std::span<ITransform* const> BossEntity::DamagablePoints()
{
    if (BossHealthView* body = HealthView())
        return body->DamagablePoints();
    return {};
}

bool BossEntity::IsFinaleRunning() const { return engine::async::Scheduler::Main().IsRunning(m_Finale); }

// Ties each routine to this object, which is what lets StopAll in Deinit and in the destructor end
// them together.
engine::async::RoutineHandle BossEntity::Launch(Routine routine)
{
    return engine::async::Scheduler::Main().Start(*this, std::move(routine));
}

// Session ----------------------------------------------------------------------------------------------------

void BossEntity::Init(Callback callback)
{
    SessionEntityBase::Init(std::move(callback));
    if (m_Player)
        m_Player->SetBoss(this);
    if (m_Player)
        m_Player->SetBossTargets(this);
    m_PhaseIndex = 0;
    m_IsLastPhase = false;
    m_IsSpawned = false;
    if (IsDeath())
        return;
    m_Description = Description();
    engine::Scene* scene = m_Factory.TargetScene();
    if (!m_Description || !scene)
        return;
    // Set only once both the description and the scene are there. DeathBoss, DeathEye and the
    // finale rely on it when they use m_Description without a check.
    m_Present = true;
    const BossDescription& d = *m_Description;
    const float bx = BX();
    const engine::Vec2 spider = m_Spider.Position();
    // The callbacks below hold this reference rather than a plain pointer, and do nothing when the
    // boss is gone by the time they are called.
    const engine::Ref<BossEntity> self(this);

    engine::SceneObject& root = scene->CreateObject(RootObjectName);
    m_Root = &root;
    // The far view is a shared asset, so it is told in each run which Spider to look at.
    if (d.FarDescription)
        d.FarDescription->Spider = m_Spider.CameraTarget();
    if (m_Camera) {
        m_Camera->AddTrigger(this);
        m_CameraRegistered = true;
    }

    if (d.AttackView)
        if (auto* tentacle = m_Factory.Instantiate<BossAttackTentacleView>(*d.AttackView, &root)) {
            tentacle->Owner().SetPosition({bx + RestOffset, spider.y});
            tentacle->Init(
                d.SpiderLayerMask,
                [self](const BossDescription::BossPhase& phase) {
                    if (BossEntity* boss = self.Get())
                        boss->OnTentacleHit(phase);
                },
                &m_Spider, d.AttetionZonePrefab);
            tentacle->Owner().SetActive(false);
            m_AttackView = &tentacle->Owner();
        }

    const BossDescription::BossPhase& first = d.Phases.front();
    // The health belongs to this object and not to the body view, so the same one serves every
    // phase; BodyEntrance gives it the amount of the phase that starts.
    m_Health.SetHealth(first.Health, first.Health);
    m_Health.SetImmortal(false);
    m_BodyDeath = m_Health.OnDeath.AddScoped([this](const HealthChangeContext& context) { OnBodyDeath(context); });
    if (d.HealthView)
        if (auto* body = m_Factory.Instantiate<BossHealthView>(*d.HealthView, &root)) {
            body->Owner().SetPosition({bx + BodyCreateOffset, spider.y});
            // The body gets a function that looks up the receiver when asked, so it holds no
            // pointer that could outlive the boss.
            body->Init([self]() -> IHealthReceiver* { return self.Get(); });
            body->Owner().SetActive(false);
            m_HealthView = &body->Owner();
        }

    if (d.ZoneBorder) {
        m_UpBorder = m_Factory.Instantiate(*d.ZoneBorder, &root);
        m_DownBorder = m_Factory.Instantiate(*d.ZoneBorder, &root);
        SetParallax(m_HealthView, false);
        // Both borders come from one template; the upper one is mirrored vertically.
        if (engine::SceneObject* up = m_UpBorder.Get())
            up->SetLocalScale({1.0f, -1.0f});
        Show(m_UpBorder, false);
        Show(m_DownBorder, false);
    }

    // The gun is made as a child of the body, so the body has to exist first. It then moves with
    // the body, and the zero local position puts it at the body's origin.
    if (d.GunView && m_HealthView)
        if (auto* gun = m_Factory.Instantiate<BossGunView>(*d.GunView, m_HealthView.Get())) {
            gun->Owner().SetLocalPosition({});
            gun->Init(
                &m_Spider, d.SpiderLayerMask,
                [self](float damage) {
                    if (BossEntity* boss = self.Get())
                        HealthActions::Damage(boss, &boss->m_Spider.Receiver(), damage, boss->m_Spider.Position());
                },
                d.ProjectileThrowing, d.ProjectileDestroyPerWall);
            m_Gun = &gun->Owner();
        }

    if (d.BossEyeObject) {
        m_Eye = m_Factory.Instantiate(*d.BossEyeObject, &root);
        if (engine::SceneObject* eye = m_Eye.Get()) {
            // Starts where the body was created, or at the same place worked out by hand when
            // there is no body.
            eye->SetPosition(m_HealthView ? m_HealthView->Position() : engine::Vec2{bx + BodyCreateOffset, spider.y});
            eye->SetActive(false);
        }
    }
    if (d.BossEyeLaser) {
        m_Laser = m_Factory.Instantiate(*d.BossEyeLaser, &root);
        Show(m_Laser, false);
    }
}

void BossEntity::PostInit()
{
    // The timer is part of the scene and is not made from a template, so it is looked up by name
    // under each root until one is found. Missing it costs only the display: the countdown still
    // runs.
    if (engine::Scene* scene = m_Factory.TargetScene())
        for (engine::SceneObject* root : scene->Roots())
            if (engine::SceneObject* found = FindByName(*root, TimerObjectName)) {
                m_TimerObject = found;
                break;
            }
    if (!m_TimerObject)
        Log::e(std::string("[BossEntity] no scene object \"") + TimerObjectName + "\": the boss countdown is not shown");
    else if (!TimerText())
        Log::e(std::string("[BossEntity] the scene object \"") + TimerObjectName + "\" has no TimerView: the boss countdown is not shown");
    if (!m_Present) {
        // A run without a boss has no countdown to show.
        Show(m_TimerObject, false);
    } else if (const BossDescription::BossPhase* phase = CurrentPhase()) {
        StartCountdown(phase->GetTimerSeconds());
    }
    SessionEntityBase::PostInit();
}

void BossEntity::Tick()
{
    if (m_Present && IsCheatKeyDown && IsCheatKeyDown()) {
        const BuildSettings* build = ShortAccess::Build();
        // The key works only when the build settings allow cheats, and it acts by stopping the
        // token of the current countdown.
        if (build && build->CheatsEnable && m_TimerToken.stop_possible())
            m_TimerToken.request_stop();
    }
    SessionEntityBase::Tick();
}

void BossEntity::Deinit(Callback callback)
{
    m_BodyDeath.Disconnect();
    // The flag pairs this with the AddTrigger in Init, which a run without a boss does not reach.
    if (m_Camera && m_CameraRegistered) {
        m_Camera->RemoveTrigger(this);
        m_CameraRegistered = false;
    }
    // The flag has to fall together with the connection: BodyEntrance trusts it and would not
    // subscribe again if it stayed set.
    m_StatusConnection.Disconnect();
    m_IsStatusSubscribed = false;
    SessionEntityBase::Deinit(std::move(callback));
    if (m_TimerToken.stop_possible())
        m_TimerToken.request_stop();
    if (m_BattleThemeToken.stop_possible())
        m_BattleThemeToken.request_stop();
    // The movements and sequences reach parts and collaborators that go with the scene.
    engine::async::Scheduler::Main().StopAll(*this);
}

// Countdowns and phases --------------------------------------------------------------------------------------

void BossEntity::StartCountdown(float seconds)
{
    // The countdown it replaces (none runs at these points) would expire into nothing: it is told apart.
    m_TimerToken = std::stop_source();
    // Both callbacks carry the number of their countdown. When countdown 2 has replaced countdown
    // 1, a late call from the first still holds 1, which no longer matches, and is dropped.
    const int generation = ++m_CountdownGeneration;
    const engine::Ref<BossEntity> self(this);
    CoroutineHelper::LaunchTimer(
        seconds,
        [self, generation] {
            if (BossEntity* boss = self.Get(); boss && boss->m_CountdownGeneration == generation)
                boss->OnCountdownExpired();
        },
        m_TimerToken.get_token(),
        [self, generation](float remaining) {
            if (BossEntity* boss = self.Get(); boss && boss->m_CountdownGeneration == generation)
                boss->OnCountdownRemaining(remaining);
        });
}

void BossEntity::OnCountdownRemaining(float seconds)
{
    if (!m_IsInited)
        return;
    if (TimerView* timer = TimerText())
        timer->SetTime(seconds);
}

void BossEntity::OnCountdownExpired()
{
    // A finale started from outside does not stop the countdown, so its expiry can still arrive
    // here; m_IsLastPhase keeps it from starting a phase or a second finale.
    if (!m_IsInited || m_IsLastPhase || !m_Present)
        return;
    m_IsSpawned = true;
    m_OnBossSpawnedStateChange.Raise(true);
    const BossDescription::BossPhase* phase = CurrentPhase();
    // With two phases the index is 2 after the second body has died, so the third countdown to
    // expire finds no phase and opens the finale.
    if (!phase) {
        StartLaserFinale();
        return;
    }
    StartPhase(*phase);
}

void BossEntity::StartPhase(const BossDescription::BossPhase& phase)
{
    // Holds back the shield's refill at the start of a day until OnBodyDeath lifts the lock.
    m_Spider.SetShieldOnDayStartedRefillLocked(true);
    // The entrance comes before the gun is started, because the gun hangs under the body and is
    // not active in the hierarchy while the body is hidden.
    BodyEntrance(&phase, {});
    if (phase.IsLockWaveTimer && m_Time) {
        m_Time->ResetDayProgress();
        m_Time->IsPauseProgress = true;
    }
    if (BossAttackTentacleView* tentacle = AttackView(); tentacle && phase.IsTentacleEnable) {
        // The tentacle has to be active first, since its StartPhase starts the strikes only on an
        // object that is active in the hierarchy.
        tentacle->Owner().SetActive(true);
        tentacle->StartPhase(phase);
    }
    if (BossGunView* gun = Gun(); gun && phase.IsAcidEnable) {
        gun->Owner().SetActive(true);
        gun->StartPhase(phase);
    }
    CloseBand(phase.AvailableZone);
    // Makes the new stop source, so it has to run before the wave loop takes its token from it.
    // Music and waves then end together.
    StartBattleTheme();
    if (phase.BossWave)
        WaveLoop(*this, phase.BossWave, m_BattleThemeToken.get_token()).Forget();
}

// Serves two cases. With a phase the body enters mortal, with that phase's health; with null it
// enters immortal for the finale, at the target's height when one is given.
void BossEntity::BodyEntrance(const BossDescription::BossPhase* phase, engine::Vec2 target)
{
    BossHealthView* body = HealthView();
    Log::i("HealthView " + (body ? body->ToString() : std::string("none")));
    // One handler whatever the road here: a finale started mid-phase enters the body a second time.
    if (!m_IsStatusSubscribed) {
        m_StatusConnection = m_Spider.OnChangeStatus().AddScoped([this](SpiderStatus status) { OnSpiderStatus(status); });
        m_IsStatusSubscribed = true;
    }
    // The subscription reports only later changes, so the present status is applied by hand.
    OnSpiderStatus(m_Spider.CurrentStatus());
    const float bx = BX();
    const float pointY = m_Spider.PlayerPointPosition().y;
    if (engine::SceneObject* o = m_HealthView.Get()) {
        o->SetActive(true);
        o->SetPosition({bx + RestOffset, pointY});
    }
    // The previous phase may have left this health dead, so it is revived before the new amount is
    // set.
    m_Health.Revive(this, 1.0f);
    if (phase) {
        m_Health.SetHealth(phase->Health, phase->Health);
        if (body)
            body->Revive(*phase);
    } else {
        if (body)
            body->Immortal();
        m_Health.SetImmortal(true);
    }
    // A target closer to the origin than OriginSquaredLength allows counts as not given. The body
    // then stops near the height of the player's point, shifted by BodyLead in the direction the
    // Spider moves. At speed 1 either entrance takes one second.
    if (!phase && target.x * target.x + target.y * target.y >= OriginSquaredLength)
        Launch(Move(m_HealthView, {bx + RestOffset, target.y}, {bx, target.y}, 1.0f, false));
    else
        Launch(Move(m_HealthView, {bx + RestOffset, pointY}, {bx, pointY + BodyLead * m_Spider.MoveDirection()}, 1.0f, false));
}

void BossEntity::OnSpiderStatus(SpiderStatus status)
{
    CameraDescriptionBase* far = m_Description ? m_Description->FarDescription : nullptr;
    if (!far)
        return;
    // The far view holds in every status but Waiting.
    if (status != SpiderStatus::Waiting)
        m_OnTriggerStart.Raise(far);
    else
        m_OnTriggerEnd.Raise(far);
}

void BossEntity::CloseBand(float available)
{
    // The band is fixed around the Spider's height at this moment and does not follow it later.
    // With the Spider at y 10 and 30 units available, the borders close at 25 and -5.
    const engine::Vec2 spider = m_Spider.Position();
    const float rest = BX() + RestOffset;
    auto close = [&](const engine::Ref<engine::SceneObject>& border, float y) {
        engine::SceneObject* o = border.Get();
        if (!o)
            return;
        // Placed before it is shown, so it does not appear where the last phase left it.
        o->SetPosition({rest, y});
        o->SetActive(true);
        Launch(Move(border, {rest, y}, {spider.x, y}, BandCloseSpeed, false));
    };
    close(m_UpBorder, spider.y + available / 2.0f);
    close(m_DownBorder, spider.y - available / 2.0f);
}

void BossEntity::OpenBand(float speed)
{
    // The borders leave sideways at the height they have now and are hidden on arrival, ready for
    // the next CloseBand.
    const float rest = BX() + RestOffset;
    for (const engine::Ref<engine::SceneObject>* border : {&m_UpBorder, &m_DownBorder})
        if (engine::SceneObject* o = border->Get())
            Launch(Move(*border, o->Position(), {rest, o->Position().y}, speed, true));
}

void BossEntity::StartBattleTheme()
{
    // The old loop and music end first: a token left running would keep its phase's waves going.
    if (m_BattleThemeToken.stop_possible())
        m_BattleThemeToken.request_stop();
    // A stopped source cannot be started again, so each theme gets a new one.
    m_BattleThemeToken = std::stop_source();
    if (m_Description)
        AdvancedAudioManager::Play(m_Description->BossFightMusic, AudioContext::Default(), true, m_BattleThemeToken.get_token());
}

engine::async::Task<void> BossEntity::WaveLoop(BossEntity& self, WaveSetting* wave, std::stop_token token)
{
    // Stays set while the waves repeat; DeathBoss takes it back.
    self.m_Foe.IsSilent = true;
    // After each yield the loop tests its own token before it touches self again, since the boss
    // may have gone in the meantime.
    while (!token.stop_requested()) {
        try {
            co_await self.m_Foe.RunScript(*wave, token);
        } catch (const engine::async::TaskCanceled&) {
            // Passed on, so that a cancelled wave is not logged as a failed one.
            throw;
        } catch (const std::exception& e) {
            Log::e("[BossEntity] " + wave->AssetPath() + ": the boss wave failed: " + e.what());
            // A wave that fails is not tried again; otherwise a broken script could fill the log
            // frame after frame.
            co_return;
        }
        // A script that finishes at once runs again next frame, never twice in one.
        co_await engine::async::Yield{};
    }
}

void BossEntity::OnTentacleHit(const BossDescription::BossPhase& phase)
{
    if (m_Description)
        AdvancedAudioManager::Play(m_Description->Shot);
    // Uses the phase handed over by the tentacle rather than CurrentPhase, so the damage is that
    // of the phase the strike belongs to.
    HealthActions::Damage(this, &m_Spider.Receiver(), phase.Damage, m_Spider.Position());
}

void BossEntity::OnBodyDeath(const HealthChangeContext&)
{
    if (!m_Description)
        return;
    const BossDescription::BossPhase* ending = CurrentPhase();
    // Read before the index moves on, because CurrentPhase then gives the next phase, whose
    // setting may differ.
    const bool releaseDay = ending && ending->IsLockWaveTimer;
    m_IsSpawned = false;
    m_OnBossSpawnedStateChange.Raise(false);
    DeathBoss(false, 1.0f);
    if (releaseDay && m_Time)
        m_Time->IsPauseProgress = false;
    // From here on CurrentPhase means the coming phase. With two phases, the first death leads to
    // the timer of the second phase, and the second death to the final countdown.
    ++m_PhaseIndex;
    SdkController::StatIncrease(m_Description->StatBossDefeated);
    const BossDescription::BossPhase* next = CurrentPhase();
    StartCountdown(next ? next->GetTimerSeconds() : m_Description->GetTimeLastPhase());
    // Undoes the lock from StartPhase, then gives the shield back as the phase ends.
    m_Spider.SetShieldOnDayStartedRefillLocked(false);
    m_Spider.RefillShield();
    m_Foe.CleanUp(false, true);
}

// The core's calls -------------------------------------------------------------------------------------------

void BossEntity::DeathBoss(bool withEye, float speed)
{
    if (!m_Present)
        return;
    m_Foe.IsSilent = false;
    if (m_BattleThemeToken.stop_possible())
        m_BattleThemeToken.request_stop();
    AdvancedAudioManager::Play(withEye ? m_Description->BossDeath : m_Description->BossDamage);
    const float bx = BX();
    if (BossAttackTentacleView* tentacle = AttackView()) {
        // Disarms the tentacle before it leaves, as its way out could otherwise still count as a
        // strike.
        tentacle->StopPhase();
        const engine::Vec2 at = tentacle->Owner().Position();
        Launch(MoveToSpider(m_AttackView, at, {bx + TentacleWithdrawOffset, at.y}, 1.0f, true));
    }
    m_StatusConnection.Disconnect();
    m_IsStatusSubscribed = false;
    if (m_Description->FarDescription)
        m_OnTriggerEnd.Raise(m_Description->FarDescription);
    if (BossHealthView* body = HealthView()) {
        body->Reset();
        const engine::Vec2 at = body->Owner().Position();
        Launch(MoveToSpider(m_HealthView, at, {bx + RestOffset, at.y}, speed, true));
    }
    if (BossGunView* gun = Gun()) {
        // Stopped before it is hidden; the body it hangs from is still sliding out and is hidden
        // only on arrival.
        gun->StopPhase();
        gun->Owner().SetActive(false);
    }
    OpenBand(speed);
    AdvancedAudioManager::PlayBattleTheme(m_Foe.HasEnemy());
    if (withEye) {
        // The follow routine sets the eye's position every frame and would fight with the movement
        // started below.
        engine::async::Scheduler::Main().Stop(m_EyeFollow);
        if (engine::SceneObject* eye = m_Eye.Get()) {
            const float bodyY = m_HealthView ? m_HealthView->Position().y : eye->Position().y;
            Launch(Move(m_Eye, eye->Position(), {bx + EyeStartOffset, bodyY}, speed, true));
        }
        Show(m_TimerObject, false);
        if (m_Time)
            m_Time->IsPauseProgress = true;
    }
}

void BossEntity::DeathEye()
{
    if (!m_Present)
        return;
    if (engine::SceneObject* eye = m_Eye.Get())
        if (auto* animator = eye->GetComponentInChildren<engine::Animator>(true)) {
            AdvancedAudioManager::Play(m_Description->EyeDestroying);
            animator->SetTrigger("Death");
        }
    // Raised even when there is no eye or animator, so whoever waits for the eye's death still
    // hears of it.
    OnEyeDeath.Raise();
}

void BossEntity::ForceStopBossTheme()
{
    if (m_BattleThemeToken.stop_possible())
        m_BattleThemeToken.request_stop();
    // Leaves a source without a stop state, so later stop_possible checks skip it until
    // StartBattleTheme makes a new one. The waves of a running phase end too, as they share the
    // token.
    m_BattleThemeToken = std::stop_source(std::nostopstate);
}

void BossEntity::Disable()
{
    if (!m_UpBorder && !m_DownBorder)
        return;
    Show(m_UpBorder, false);
    Show(m_DownBorder, false);
    Show(m_HealthView, false);
    Show(m_Eye, false);
}

void BossEntity::LastPhase()
{
    if (!m_Present || m_IsLastPhase)
        return;
    // Starts the finale without waiting for a countdown.
    StartLaserFinale();
}

void BossEntity::StartLaserFinale()
{
    m_IsLastPhase = true;
    m_Finale = Launch(LaserFinale());
}

void BossEntity::LastPhaseWithoutLaser(engine::Vec2 position, std::function<void()> callback)
{
    // The callback is called here as well, so a caller that waits for it can go on when there is
    // no boss or a finale has already begun.
    if (!m_Present || m_IsLastPhase) {
        if (callback)
            callback();
        return;
    }
    // Set before the routine starts, so a countdown that expires meanwhile is ignored.
    m_IsLastPhase = true;
    m_Finale = Launch(AwakeningWithoutLaser(position, std::move(callback)));
}

// Sequences --------------------------------------------------------------------------------------------------

BossEntity::Routine BossEntity::AwakeningWithoutLaser(engine::Vec2 target, std::function<void()> callback)
{
    // A failed awakening is logged and swallowed so that the callback still runs.
    try {
        co_await Awakening(false, target);
    } catch (const std::exception& e) {
        Log::e(std::string("[BossEntity] the awakening failed: ") + e.what());
    }
    if (callback)
        callback();
}

BossEntity::Routine BossEntity::Awakening(bool withLaser, engine::Vec2 target)
{
    // This also stops the waves of a phase still running, and has to come before CleanUp, or the
    // loop would go on spawning foes.
    StartBattleTheme();
    if (m_Time)
        m_Time->IsPauseProgress = true;
    m_Foe.CleanUp(false, false);
    BodyEntrance(nullptr, target);
    // Parallax is switched on for the laser finale and off when the body and eye have to stand at
    // a given target.
    SetParallax(m_HealthView, withLaser);
    SetParallax(m_Eye, withLaser);
    const float bx = BX();
    const float y = withLaser ? m_Spider.PlayerPointPosition().y : target.y;
    if (engine::SceneObject* eye = m_Eye.Get())
        eye->SetPosition({bx + EyeHiddenOffset, y});
    CloseBand(FinaleBand);
    // The eye waits out of view while the body enters and the band closes.
    co_await WaitForSeconds(AwakeningWaitBeforeEye);
    if (engine::SceneObject* eye = m_Eye.Get()) {
        eye->SetActive(true);
        eye->SetPosition({bx + EyeHiddenOffset, y});
    }
    if (withLaser) {
        co_await MoveToSpider(m_Eye, {bx + EyeStartOffset, y}, {bx + EyeEndOffset, y}, 1.0f, false);
        // Started only after the entrance has finished, so two routines do not set the eye's
        // position at once. The handle is kept for DeathBoss.
        m_EyeFollow = Launch(EyeFollowsSpider());
    } else {
        co_await Move(m_Eye, {bx + EyeStartOffset, target.y}, {bx + EyeEndOffset, target.y}, 1.0f, false);
    }
    co_await WaitForSeconds(AwakeningWaitAfterEye);
    engine::SceneObject* eye = m_Eye.Get();
    auto* animator = eye ? eye->GetComponentInChildren<engine::Animator>(true) : nullptr;
    // Without an animator there is nothing to wake, so the sound and the last wait are skipped and
    // the caller goes on at once.
    if (!animator)
        co_return;
    AdvancedAudioManager::Play(m_Description->EyeAwaking);
    animator->SetTrigger("WakeUp");
    co_await WaitForSeconds(AwakeningWaitAfterWakeUp);
}

BossEntity::Routine BossEntity::LaserFinale()
{
    co_await Awakening(true, {});
    AdvancedAudioManager::Play(m_Description->EyeLaser);
    if (engine::SceneObject* laser = m_Laser.Get()) {
        laser->SetActive(true);
        engine::SceneObject* eye = m_Eye.Get();
        // The eye's second child is the laser's far end.
        engine::SceneObject* end = eye && eye->Children().size() > 1 ? eye->Children()[1] : nullptr;
        // An eye with fewer than two children serves as both ends of the laser.
        if (auto* link = laser->GetComponent<LinkView>(); link && eye)
            link->Init(eye, end ? end : eye);
    }
    co_await SpiderDeath();
}

// Repeats the kill each frame until the hull is dead, as one kill may not be enough. While the
// hull or the current health is immortal it only logs, waits and looks again, so the finale goes
// on as soon as that ends.
BossEntity::Routine BossEntity::SpiderDeath()
{
    while (true) {
        HealthEntity& hull = m_Spider.Hull();
        if (!hull.IsAlive())
            co_return;
        HealthEntity* current = m_Spider.CurrentHealth();
        if (hull.IsImmortal() || (current && current->IsImmortal())) {
            Log::e(CheatsError);
            co_await WaitForSeconds(CheatsErrorRepeat);
            continue;
        }
        // The kill is reported as the boss's doing, at the Spider's own position.
        HealthChangeContext kill;
        kill.Changer = this;
        kill.Victim = &m_Spider.Receiver();
        kill.Position = m_Spider.Position();
        hull.Kill(kill);
        co_await NextFrame{};
    }
}

BossEntity::Routine BossEntity::EyeFollowsSpider()
{
    while (true) {
        engine::SceneObject* eye = m_Eye.Get();
        // Hiding the eye is enough to end the routine. Only the height follows; x stays where the
        // entrance left it.
        if (!eye || !eye->ActiveSelf())
            co_return;
        eye->SetPosition({eye->Position().x, m_Spider.Position().y});
        co_await NextFrame{};
    }
}

// Moves in a straight line over 1/speed seconds: at speed 2, t reaches 1 after half a second. A
// speed of zero or less skips the loop and goes straight to the end.
BossEntity::Routine BossEntity::Move(engine::Ref<engine::SceneObject> object, engine::Vec2 from, engine::Vec2 to, float speed,
                                     bool hideOnArrival)
{
    engine::SceneObject* o = object.Get();
    if (!o)
        co_return;
    o->SetPosition(from);
    float t = 0.0f;
    while (speed > 0.0f) {
        co_await NextFrame{};
        // The object may have been destroyed during the wait, so it is fetched again after each
        // one.
        o = object.Get();
        if (!o)
            co_return;
        t += engine::Time::DeltaTime() * speed;
        if (t >= 1.0f)
            break;
        o->SetPosition(Lerp(from, to, t));
    }
    o->SetPosition(to);
    if (hideOnArrival)
        o->SetActive(false);
}

// Like Move, but only x runs from start to end. The height is the Spider's at each frame, so the y
// of both points has no effect and the part keeps level with a moving Spider.
BossEntity::Routine BossEntity::MoveToSpider(engine::Ref<engine::SceneObject> object, engine::Vec2 from, engine::Vec2 to,
                                             float speed, bool hideOnArrival)
{
    co_await NextFrame{};
    float t = 0.0f;
    while (speed > 0.0f && t < 1.0f) {
        engine::SceneObject* o = object.Get();
        if (!o)
            co_return;
        o->SetPosition({from.x + (to.x - from.x) * t, m_Spider.Position().y});
        co_await NextFrame{};
        t += engine::Time::DeltaTime() * speed;
    }
    co_await NextFrame{};
    engine::SceneObject* o = object.Get();
    if (!o)
        co_return;
    // The loop stops short of the end, so the exact x is set here, with the height read once more.
    o->SetPosition({to.x, m_Spider.Position().y});
    if (hideOnArrival)
        o->SetActive(false);
}

} // namespace durnhold
