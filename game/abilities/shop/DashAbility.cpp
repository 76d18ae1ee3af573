/*
 * Turns a press on the ability bar into a timed motion of the Spider. Activate pushes the dash
 * camera and asks the Spider to dash; the Spider's callback then starts two routines, one that
 * moves the machine through its air and wall phases and one that pushes enemies out of the landing
 * zone. Both read their distances and rates from the bought relic tier through TierValue. The
 * description and camera have to be injected before Init and SetSpider, which use them.
 */
#include "game/abilities/shop/DashAbility.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "game/core/camera/CameraEntity.h"
#include "game/core/log/Log.h"
#include "game/core/routines/CoroutineHelper.h"
#include "game/spider/machine/Spider.h"
#include "game/spider/machine/SpiderEntity.h"
#include "game/units/UnitEntity.h"
#include "game/units/UnitView.h"

namespace durnhold {
namespace {
constexpr const char* EnemyLayerName = "Enemy";
constexpr float LandingBoxAngle = 90.0f; // degrees: the machine's box turned on its side

bool IsRunning(const engine::async::RoutineHandle& handle)
{
    // A handle to a finished routine may still be set, so its scheduler is asked; an empty handle
    // counts as not running.
    return handle && handle.scheduler && handle.scheduler->IsRunning(handle);
}
} // namespace

// A landing query adds at most one entry per reported collider, so this one reservation is enough
// for each dash.
DashAbility::DashAbility(const Constants& constants) : m_Constants(constants) { m_Landing.reserve(MaxLandingColliders); }

DashAbility::~DashAbility()
{
    // The routines work on this object's members, so they are cancelled before those are
    // destroyed. After Dispose there is nothing left to do here.
    StopRoutines();
    if (engine::SceneObject* effect = m_SpeedEffect.Get())
        effect->OwnerScene().Destroy(*effect);
}

void DashAbility::InjectDescription(DashDownDescription& description, CameraEntity& camera)
{
    m_Description = &description;
    m_Camera = &camera;
}

const std::string& DashAbility::Id() const
{
    // Id returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return m_Description ? m_Description->Id() : none;
}

void DashAbility::Init(std::function<void(bool)> callback)
{
    m_OnChangeCanActivate = std::move(callback);
    // A repeated Init replaces the callback but does not add the trigger to the camera a second
    // time.
    if (m_Camera && !m_Registered) {
        m_Camera->AddTrigger(this);
        m_Registered = true;
    }
}

void DashAbility::SetSpider(SpiderEntity* spider)
{
    m_Spider = spider;
    if (m_Description && m_Description->CameraDescription)
        m_Description->CameraDescription->Spider = spider;
}

void DashAbility::FrameTick()
{
    // Reported on every tick, not just when the answer changes.
    if (m_OnChangeCanActivate)
        m_OnChangeCanActivate(IsCanActivate());
}

void DashAbility::Dispose()
{
    StopRoutines();
    if (m_Camera && m_Registered)
        m_Camera->RemoveTrigger(this);
    m_Registered = false;
    if (engine::SceneObject* effect = m_SpeedEffect.Get())
        effect->OwnerScene().Destroy(*effect);
    m_SpeedEffect.Reset();
}

void DashAbility::StopRoutines()
{
    // The members are emptied before the cancel, so IsMoving and IsDispersing no longer see the
    // old routines.
    CoroutineHelper::CancelCoroutine(std::exchange(m_Dash, {}));
    CoroutineHelper::CancelCoroutine(std::exchange(m_Disperse, {}));
}

bool DashAbility::IsCanActivate() const
{
    if (m_IsLocked || !m_Spider)
        return false;
    const SpiderStatus status = m_Spider->CurrentStatus();
    return (status == SpiderStatus::Mobilized || status == SpiderStatus::CanDocking) && !m_Spider->IsDash();
}

engine::SceneObject* DashAbility::SpeedEffect() const { return m_SpeedEffect.Get(); }
bool DashAbility::IsMoving() const { return IsRunning(m_Dash); }
bool DashAbility::IsDispersing() const { return IsRunning(m_Disperse); }

float DashAbility::TierValue(const TalentParameterTag* tag) const
{
    // A missing relic element reads as 0, which gives distances of 0 and rates that end a phase at
    // once.
    return m_Description && m_Description->RelicElement ? m_Description->RelicElement->GetValue(tag) : 0.0f;
}

float DashAbility::PhaseRate(const TalentParameterTag* tag) const
{
    const float rate = TierValue(tag);
    // The negated test also catches NaN, not only zero and negative rates.
    if (!(rate > 0.0f))
        Log::w(fmt::format("{}: relic '{}' tag '{}' gives a phase rate of {}, so the phase ends at once", m_Constants.Name, Id(),
                           tag ? tag->AssetPath() : std::string("(none)"), rate));
    return rate;
}

float DashAbility::Activate()
{
    // What the bar is told, and a bought tier: without them the bar's press does nothing.
    if (!IsCanActivate() || !m_Description || !m_Description->RelicElement || !m_Description->RelicElement->CurrentAbility())
        return 0.0f;
    if (m_Description->CameraDescription)
        m_OnTriggerStart(m_Description->CameraDescription);
    // The Spider may outlive the ability by a frame at the end of a run: the callback checks it is still there.
    std::weak_ptr<int> alive = m_Alive;
    // The motion starts in this callback and not in Activate. The weak pointer expires along with
    // m_Alive when the ability is destroyed.
    m_Spider->Dash(!m_Constants.IsDown, [this, alive] {
        if (!alive.expired())
            OnPrepareDash();
    });
    return TierValue(m_Description->Cooldown);
}

void DashAbility::OnPrepareDash()
{
    // A slide may still be running from an earlier dash; two routines would otherwise set the
    // machine's position against each other.
    StopRoutines();
    // The push goes first because it measures the landing zone from the Spider's position, which
    // DashCoroutine changes.
    m_Disperse = CoroutineHelper::LaunchCoroutine(DisperseCoroutine());
    m_Dash = CoroutineHelper::LaunchCoroutine(DashCoroutine());
}

bool DashAbility::IsBorderAhead(float length) const
{
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    if (!physics || !m_Spider || !m_Description)
        return false;
    // With a RayStart of 1 and the Spider at height 10, a downward ray begins at height 9.
    const engine::Vec2 origin = m_Spider->Position() + m_Constants.Direction * m_Constants.RayStart;
    engine::RaycastHit hit;
    return physics->Raycast(origin, m_Constants.Direction, length, hit, m_Description->BorderLayerMask);
}

void DashAbility::PlaceSpider(engine::Vec2 start, engine::Vec2 end, const engine::AnimationCurve& curve, float t)
{
    // The clamp keeps a curve that overshoots from carrying the machine past either end. From
    // height 10 to 4, a curve value of 0.5 places it at 7.
    const float k = engine::Clamp01(curve.Evaluate(t));
    m_Spider->SetPosition(start + (end - start) * k);
}

void DashAbility::ShowSpeedEffect()
{
    // The effect is created on first use and afterwards only switched on and off; if the scene has
    // destroyed it, a new one is made.
    if (!m_SpeedEffect) {
        durnhold::Spider* body = m_Spider ? m_Spider->Spider() : nullptr;
        if (!body || !m_Description->SpeedEffectOptionalObject)
            return;
        m_SpeedEffect = &engine::templates::Instantiate(*m_Description->SpeedEffectOptionalObject, body->OwnerScene());
    }
    if (engine::SceneObject* effect = m_SpeedEffect.Get())
        effect->SetActive(true);
}

void DashAbility::HideSpeedEffect()
{
    if (engine::SceneObject* effect = m_SpeedEffect.Get())
        effect->SetActive(false);
}

void DashAbility::EndTrigger()
{
    // The same condition as in Activate, so the camera gets an end only for a description that
    // could be started. Each way DashCoroutine finishes after its opening check comes through here
    // once.
    if (m_Description && m_Description->CameraDescription)
        m_OnTriggerEnd(m_Description->CameraDescription);
}

engine::async::Routine DashAbility::DashCoroutine()
{
    if (!m_Spider || !m_Description)
        co_return;
    const DashDownDescription& d = *m_Description;
    const engine::Vec2 direction = m_Constants.Direction;

    // The air phase.
    engine::Vec2 start = m_Spider->Position();
    engine::Vec2 end = start + direction * TierValue(d.DistanceOnAir);
    float rate = PhaseRate(d.SpeedMultiplier);
    bool effectShown = false;
    float t = 0.0f;
    for (bool first = true;; first = false) {
        // In both phases t runs from 0 to 1 and the rate is its growth per second: a rate of 2
        // takes half a second. The first pass adds nothing, so the phase begins exactly at its
        // start.
        if (!first)
            t += engine::Time::DeltaTime() * rate;
        if (!first && t >= 1.0f)
            break;
        // Checked before each step, so the machine stays where the last frame put it. This exit
        // skips the wall phase and therefore has to end the Spider's dash itself.
        if (IsBorderAhead(m_Constants.AirRayLength)) {
            HideSpeedEffect();
            m_Spider->EndDash(m_Constants.IsDown);
            EndTrigger();
            co_return;
        }
        // A rate that is not above 0 would never end: the phase is over in its first frame.
        if (!(rate > 0.0f))
            break;
        if (d.SpeedEffectOptionalObject) {
            const engine::Vec2 window = d.SpeedEffectLifeTime;
            // The window is measured in t, not seconds: (0.2, 0.8) at a rate of 2 shows the effect
            // from 0.1 s to 0.4 s. effectShown keeps it from being switched on again every frame.
            if (window.x <= t && t < window.y && !effectShown) {
                effectShown = true;
                ShowSpeedEffect();
            } else if (effectShown && t >= window.y) {
                HideSpeedEffect();
                effectShown = false;
            }
        }
        PlaceSpider(start, end, d.SpeedCurve, t);
        co_await engine::async::NextFrame{};
    }
    // The loop leaves without placing t = 1, so the exact end is set here whatever the curve's
    // last value is. A rate that is not above 0 also arrives here, covering the distance in one
    // step.
    m_Spider->SetPosition(end);
    HideSpeedEffect();
    m_Spider->EndDash(m_Constants.IsDown);

    // The wall phase, from where the air phase left the machine.
    start = m_Spider->Position();
    end = start + direction * TierValue(d.DistanceOnWall);
    rate = PhaseRate(d.SpeedSliderMultiplier);
    t = 0.0f;
    for (bool first = true;; first = false) {
        if (!first)
            t += engine::Time::DeltaTime() * rate;
        if (!first && t >= 1.0f)
            break;
        // EndDash was already called after the air phase, so only the camera is left to release.
        if (IsBorderAhead(m_Constants.WallRayLength)) {
            EndTrigger();
            co_return;
        }
        if (!(rate > 0.0f))
            break;
        PlaceSpider(start, end, d.WallSlidingSpeedCurve, t);
        co_await engine::async::NextFrame{};
    }
    m_Spider->SetPosition(end);
    EndTrigger();
}

engine::async::Routine DashAbility::DisperseCoroutine()
{
    if (!m_Spider || !m_Description)
        co_return;
    const DashDownDescription& d = *m_Description;
    const engine::Vec2 direction = m_Constants.Direction;
    // Uses the full planned distances: from height 50, a downward dash of 10 through the air and 5
    // along the wall lands at 35. With a machine 3 high, the enemies are pushed toward 32.
    const engine::Vec2 landing = m_Spider->Position() + direction * (TierValue(d.DistanceOnAir) + TierValue(d.DistanceOnWall));
    const engine::Rect bounds = m_Spider->SpiderBounds();
    m_Landing.clear();
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) {
        const int layer = physics->Layers().NameToLayer(EnemyLayerName);
        // An unknown layer name gives an empty mask and the query is skipped; the test also keeps
        // a negative number out of the shift. Layer 8 would give 256.
        const engine::LayerMask mask = layer >= 0 ? engine::LayerMask{1} << layer : 0u;
        const int count = mask ? physics->OverlapBox(landing, {bounds.width, bounds.height}, LandingBoxAngle, m_Found, mask) : 0;
        for (int i = 0; i < count; ++i) {
            engine::Collider* collider = m_Found[static_cast<std::size_t>(i)];
            if (UnitView* view = collider ? collider->Owner().GetComponent<UnitView>() : nullptr)
                m_Landing.emplace_back(view);
        }
    }
    const engine::Vec2 target = landing + direction * bounds.height;
    // Half the air phase; the air phase warns of a rate that is not above 0, and with one this ends in its
    // first frame as the air phase does.
    const float rate = TierValue(d.SpeedMultiplier) * 2.0f;
    if (!(rate > 0.0f))
        co_return;
    // Waiting a frame first matches the air phase, whose first pass does not advance t either.
    co_await engine::async::NextFrame{};
    float t = 0.0f;
    for (;;) {
        t += engine::Time::DeltaTime() * rate;
        if (t >= 1.0f)
            co_return;
        for (const engine::Ref<UnitView>& ref : m_Landing) {
            UnitView* view = ref.Get();
            // An enemy may disappear during the push, so both the view and its unit are looked up
            // again each frame.
            UnitEntity* unit = view ? view->Entity() : nullptr;
            if (!unit)
                continue;
            const engine::Vec2 at = unit->Position();
            // The position is read anew each frame, so t is a share of the distance still left: 8
            // units at t of 0.25, 0.5 and 0.75 shrink to 6, 3 and 0.75. All the enemies move
            // toward the same point.
            unit->SetPosition(at + (target - at) * t);
        }
        co_await engine::async::NextFrame{};
    }
}

} // namespace durnhold
