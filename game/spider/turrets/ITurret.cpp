/*
 * Talent entries pile up in one list, which the parameter queries scan on each call, so Init,
 * which empties it, must come before SetParameters. Firing is split: this code tests the cooldown
 * against LastAttackTime, while the turret kinds fire in TickInternal and store the new time. A
 * show or hide raises HideAnimationProcess, which stops Tick, and waits frame by frame until the
 * animator's exit callback or a time limit clears it, or a cancel ends the wait.
 */
#include "game/spider/turrets/ITurret.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/async/Yield.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/core/log/Log.h"
#include "game/spider/turrets/TurretDescription.h"

namespace durnhold {
namespace {
constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

double Now() { return engine::Time::TimeSinceLevelLoad(); }
} // namespace

void ITurret::OnCreated()
{
    m_Animator = Owner().GetComponentInChildren<engine::Animator>(true);
    if (m_Animator) {
        m_Animator->OnStateEnter.Add(engine::Ref<ITurret>(this), [this](const engine::AnimatorStateInfo& s) { OnStateEnter(s); });
        m_Animator->OnStateExit.Add(engine::Ref<ITurret>(this), [this](const engine::AnimatorStateInfo& s) { OnStateExit(s); });
    }
}

// Talent parameters -----------------------------------------------------------------------------------------

float ITurret::AccumulateParameter(const TalentParameterTag* tag) const
{
    // Without this test a null tag would match entries whose own Parameter is null.
    if (!tag)
        return 0.0f;
    float sum = 0.0f;
    for (const ParamData& entry : m_ParamsData)
        if (entry.Parameter == tag)
            sum += entry.Value;
    return sum;
}

float ITurret::ApplyParameter(const TalentParameterTag* tag, float value) const
{
    if (!tag)
        return value;
    // Entries compound instead of adding up: 10 with two entries of 0.5 goes to 15 and then 22.5,
    // not to 20.
    for (const ParamData& entry : m_ParamsData)
        if (entry.Parameter == tag)
            value += value * entry.Value;
    return value;
}

bool ITurret::HasParameter(const TalentParameterTag* tag) const
{
    return std::any_of(m_ParamsData.begin(), m_ParamsData.end(), [tag](const ParamData& entry) { return entry.Parameter == tag; });
}

float ITurret::GetDamage(engine::Vec2 range, const TalentParameterTag* tag) const
{
    // The roll comes first and is then scaled, so a range of 10 to 20 with one entry of 0.5 gives
    // 15 to 30.
    return ApplyParameter(tag, engine::Random::Global().Range(range.x, range.y));
}

void ITurret::SetParameters(std::span<const ParamData> parameters)
{
    // Appends, so handing over the same entries twice counts them twice. The span must not view
    // m_ParamsData itself, as the insert may move that storage. The hook comes last so that
    // overrides already see the new entries.
    m_ParamsData.insert(m_ParamsData.end(), parameters.begin(), parameters.end());
    OnParametersChanged();
}

// Placement and aim -----------------------------------------------------------------------------------------

engine::SceneObject* ITurret::Inside() const
{
    return InsideMaskTurret.empty() ? &Owner() : Owner().FindChild(InsideMaskTurret);
}

engine::Vec2 ITurret::AttackPoint() const
{
    // A ShootPoint path that finds no child falls back to the turret's own position; Inside
    // returns null in the same case.
    engine::SceneObject* point = ShootPoint.empty() ? &Owner() : Owner().FindChild(ShootPoint);
    return (point ? point : &Owner())->Position();
}

engine::Vec2 ITurret::AttackDirection() const
{
    // Rotation 0 gives (-1, 0). UpdatePosition turns the turret by -angle, so under an unrotated
    // parent angle 90 gives (0, 1), the same way as its offset from the mount point.
    const float r = Owner().Rotation() * RadiansPerDegree;
    return {-std::cos(r), -std::sin(r)};
}

float ITurret::MovingSpeed() const { return m_Description ? m_Description->MovingSpeed : 0.0f; }

void ITurret::Init(TurretDescription& description)
{
    // Kept as a plain pointer, so the description must outlive the turret's use of it. It is set
    // before UpdatePosition, which reads Radius from it and, being virtual, runs the turret kind's
    // override.
    m_Description = &description;
    m_ParamsData.clear();
    UpdatePosition(0.0f);
}

void ITurret::UpdatePosition(float angle)
{
    const float radius = m_Description ? m_Description->Radius : 0.0f;
    // With the offset, angle 0 becomes 180 degrees and lands at (-Radius, 0); angle 90 becomes 270
    // and lands at (0, Radius).
    const float a = (angle + AngleOffset) * RadiansPerDegree;
    Owner().SetLocalPosition({radius * std::cos(a), -radius * std::sin(a)});
    Owner().SetLocalRotation(-angle);
}

// The argument's type alone picks the overload: an int shifts the inner part and adds up over
// calls, a float places the whole turret anew.
void ITurret::UpdatePosition(int direction)
{
    if (engine::SceneObject* inside = Inside()) {
        engine::Vec2 p = inside->LocalPosition();
        p.x += static_cast<float>(direction);
        inside->SetLocalPosition(p);
    }
}

void ITurret::Dispose()
{
    if (m_Description)
        m_Description->SetIsUnlocked(false);
}

// Firing ----------------------------------------------------------------------------------------------------

float ITurret::CurrentCooldown() const { return m_Description ? m_Description->AttackCooldown : 0.0f; }

// Strictly greater: a shot at 10 with a cooldown of 2 allows the next one only after 12. As
// LastAttackTime starts at 0, the first shot also waits until the level has run longer than the
// cooldown.
bool ITurret::CooldownPassed(float cooldown) const { return Now() - (LastAttackTime + cooldown) > 0.0; }

bool ITurret::CanAttack() const { return CooldownPassed(CurrentCooldown()); }

void ITurret::Tick()
{
    if (HideAnimationProcess)
        return;
    // Must run before TickInternal: a shot there restarts the cooldown, and the ready moment that
    // clears IsReloading would go unseen, leaving later reload sounds unplayed.
    CheckPlayReload();
    TickInternal();
}

void ITurret::CheckPlayReload()
{
    if (!m_Description)
        return;
    const AudioClipContext& reload = m_Description->ReloadSound;
    const bool canAttack = CanAttack();
    // IsReloading limits the sound to once per cooldown. With a shot at 10, a cooldown of 3 and a
    // clip of 1 s it starts after 12; a clip longer than the cooldown starts at the first check
    // after the shot.
    if (!canAttack && reload.Clip && !IsReloading) {
        // Started so that it ends when the cooldown does.
        if (Now() - (LastAttackTime + CurrentCooldown() - reload.Clip->Length()) > 0.0) {
            IsReloading = true;
            AdvancedAudioManager::Play(reload, AudioContext::Default(), false);
        }
    } else if (IsReloading && canAttack) {
        IsReloading = false;
    }
}

void ITurret::RunAttack(std::span<const float> param)
{
    if (m_Description && m_Description->AttackAction)
        m_Description->AttackAction->Handle(*this, this, param);
}

void ITurret::FireShowing()
{
    if (m_Animator)
        m_Animator->SetTrigger(FireKey);
    if (m_Description)
        AdvancedAudioManager::Play(m_Description->AttackSound, AudioContext(Owner().Position(), true), true);
}

// Showing and hiding ----------------------------------------------------------------------------------------

void ITurret::SetActive(bool value)
{
    if (m_Animator)
        m_Animator->ResetTrigger(FireKey);
    Owner().SetActive(value);
}

void ITurret::ForceHide()
{
    if (m_Animator)
        m_Animator->SetTrigger(HideForceTrigger);
}

engine::async::Task<void> ITurret::Show(TurretSwitchCancel cancel)
{
    if (m_Animator)
        m_Animator->SetTrigger(ShowTrigger);
    engine::async::Task<void> wait = WaitAnimation(cancel, "show");
    co_await wait;
    OnTurretShow();
}

engine::async::Task<void> ITurret::Hide(TurretSwitchCancel cancel)
{
    if (m_Animator)
        m_Animator->SetTrigger(HideTrigger);
    engine::async::Task<void> wait = WaitAnimation(cancel, "hide");
    co_await wait;
    // Asked after the wait, so a cancel that arrives as the animation ends is honoured too. The
    // hook and CleanUp follow in either case.
    if (cancel.Requested())
        ForceHide();
    OnTurretHide();
    CleanUp();
}

// The token is taken by value, so the coroutine keeps its own copy across frames; what is only a
// pointer and must stay valid until the wait ends, as the literals passed here do.
engine::async::Task<void> ITurret::WaitAnimation(TurretSwitchCancel cancel, const char* what)
{
    // A hidden turret's animator does not run, and one without an animator has nothing to play: both at once.
    if (!m_Animator || !Owner().ActiveInHierarchy())
        co_return;
    // Serves shows as well as hides, whatever its name says.
    HideAnimationProcess = true;
    m_AnimationEnd = Now() + AnimationBound;
    while (HideAnimationProcess && !cancel.Requested()) {
        if (Now() >= m_AnimationEnd) {
            Log::w("[" + std::string(TypeName()) + "] The " + what + " animation of " + Owner().Name() +
                   " did not end in time; it goes on without it");
            // Cleared by hand, since no exit callback has done it and Tick would otherwise stay
            // blocked.
            HideAnimationProcess = false;
            break;
        }
        engine::async::Yield frame;
        co_await frame;
    }
}

void ITurret::OnStateEnter(const engine::AnimatorStateInfo& state)
{
    // Replaces the default bound once the real length is known: a wait begun at 10 would give up
    // at 12, but a 3 s state entered at 10 moves that to 13.5.
    if (HideAnimationProcess && state.state && (state.IsTag(HideTag) || state.IsTag(ShowTag)))
        m_AnimationEnd = Now() + state.state->Duration() + AnimationMargin;
}

void ITurret::OnStateExit(const engine::AnimatorStateInfo& state)
{
    // Only states tagged Hide or Show end the wait; an animator without these tags runs into the
    // time limit on each show and hide.
    if (state.IsTag(HideTag) || state.IsTag(ShowTag))
        HideAnimationProcess = false;
}

} // namespace durnhold
