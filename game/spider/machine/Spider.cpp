/*
 * Drives the machine's body from two sides: commands such as Dock, Dash and Kill set animator
 * parameters, and the animator's enter and exit notices, told apart by state tag, end what the
 * commands began. Wait parks a sequence's callback in its slot of m_Pending, and Fire takes it
 * out, called by a notice or by OnUpdate once the deadline has passed. Walking uses no slot: Move
 * shifts the object while CurrentSpeed is not zero, until FinishMoving clears it. A dash takes two
 * calls, Dash and later EndDash, which gives the end part its finite deadline.
 */
#include "game/spider/machine/Spider.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/async/Scheduler.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "game/wall/contacts/HubContactReceiver.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h"
#include "game/core/log/Log.h"
#include "game/spider/shop/ShopPoint.h"
#include "game/spider/machine/AttachingCallbackBehaviour.h"
#include "game/spider/machine/HookView.h"
#include "game/spider/machine/SpiderDescription.h"
#include "game/spider/machine/SpiderDrillView.h"
#include "game/units/IUnitEntity.h"
#include "game/spider/machine/SpiderDamageView.h"
#include "game/units/points/SpawnPointsHolder.h"
#include "game/units/points/WaypointsHolder.h"
#include "game/wall/scrap/LinkView.h"

namespace durnhold {
namespace {
// These names must match the parameters and state tags in the animator controller. If a sequence's
// tag no longer matches, its notice is not recognised and the sequence ends only at its deadline.
constexpr const char* MovingSpeed = "MovingSpeed";
constexpr const char* CanFastMovingName = "CanFastMoving";
constexpr const char* IsMovingName = "IsMoving";
constexpr const char* OnDock = "OnDock";
constexpr const char* OnUndock = "OnUndock";
constexpr const char* MovingTag = "Moving";
constexpr const char* DockingTag = "Docking";
constexpr const char* UndockingTag = "Undocking";
constexpr const char* DockingRayTag = "DockingRay";
constexpr const char* DeathTag = "Death";
constexpr const char* DashPrepareTag = "Dash_Prepare";
constexpr const char* DashEndTag = "Dash_End";
constexpr const char* InsidesHidingSnowTag = "InsidesHidingSnow";
constexpr const char* DeathTrigger = "Death";
constexpr const char* DashDownTrigger = "DashDownTrigger";
constexpr const char* DashDownName = "DashDown";
constexpr const char* DashUpName = "DashUp";
} // namespace

// Comes before Init, which needs the physics world to set up the hull's layers. Without physics
// the blocking rays report no hits, and without a factory a dash down makes no hook.
void Spider::Inject(engine::PhysicsWorld* physics, InjectedCreatingPrefabsFactory* factory)
{
    m_Physics = physics;
    m_Factory = factory;
}

void Spider::OnCreated()
{
    // Both triggers are kept so that OnDestroyed takes this handler off the same objects it was
    // put on, even if the paths have changed since.
    m_Trigger = FindTrigger(TriggerPath);
    m_LocationTrigger = FindTrigger(SpiderLocationTriggerPath);
    for (CollisionTriggerBase* trigger : {m_Trigger.Get(), m_LocationTrigger.Get()}) {
        if (trigger) {
            trigger->SetHandlerEnter(this);
            trigger->SetHandlerExit(this);
        }
    }
}

void Spider::OnDestroyed()
{
    for (CollisionTriggerBase* trigger : {m_Trigger.Get(), m_LocationTrigger.Get()}) {
        if (trigger) {
            trigger->RemoveHandlerEnter(this);
            trigger->RemoveHandlerExit(this);
        }
    }
    // Sequences still waiting are dropped without running, so callers get no end notice from a
    // destroyed machine.
    for (Pending& pending : m_Pending)
        pending.callback = nullptr;
    if (HubContactReceiver* contact = ContactReceiver())
        contact->Init(nullptr);
    // The factory made the hook and link as separate objects; a dash cut short here would
    // otherwise leave them behind.
    CleanUpHook();
}

// The block getter is asked each time the contact receiver calls the lambda, not once here, so its
// answer may change later. PlayerLayerMask is walked bit by bit: the default 1u << 8 matches only
// layer 8. The exemption is between whole layers, so it reaches every collider on the hull's
// layer, not just the hull.
void Spider::Init(const SpiderDescription& description, IUnitEntity* hero, ReceiverGetter getBlockFunc, BlockingRule checkBlockingMove,
                  IHealthReceiver* receiver, HealthEntity* internalHealth)
{
    // Only the pointer is kept, so the description must outlive its use here; walking and the hook
    // read it later.
    m_Description = &description;
    m_Hero = hero;
    m_CheckBlockedMoving = std::move(checkBlockingMove);
    m_Receiver = receiver;
    if (SpiderDamageView* damage = Owner().GetComponent<SpiderDamageView>(); damage && internalHealth)
        damage->Init(*internalHealth);
    // Enemy hits on the hull reach the machine service.
    if (HubContactReceiver* contact = ContactReceiver())
        contact->Init([getBlockFunc = std::move(getBlockFunc)](engine::Vec3) { return getBlockFunc ? getBlockFunc() : nullptr; });
    // Enemies bump into the hull and hit it; the hero climbs in and out through it.
    if (HubContactReceiver* contact = ContactReceiver(); contact && m_Physics)
        for (int layer = 0; layer < 32; ++layer)
            if (PlayerLayerMask & (engine::LayerMask{1} << layer))
                m_Physics->IgnoreLayerCollision(contact->Owner().Layer(), layer);
}

HubContactReceiver* Spider::ContactReceiver() const
{
    engine::SceneObject* object = Find(ContactReceiverPath);
    return object ? object->GetComponent<HubContactReceiver>() : nullptr;
}

engine::Collider* Spider::HealthCollider() const
{
    engine::SceneObject* object = Find(ContactReceiverPath);
    return object ? object->GetComponent<engine::Collider>() : nullptr;
}

engine::Vec2 Spider::MineFieldSpawnPoint() const
{
    engine::SceneObject* point = Find(MineSpawnPointPath);
    return point ? point->Position() : Position();
}

engine::SceneObject* Spider::Hook() const { return m_Hook.Get(); }

// Nothing is cached: each call walks the path again, and callers must accept null, both for an
// empty path and for a child that is not there.
engine::SceneObject* Spider::Find(const std::string& path) const { return path.empty() ? nullptr : Owner().FindChild(path); }

CollisionTriggerBase* Spider::FindTrigger(const std::string& path) const
{
    engine::SceneObject* object = Find(path);
    return object ? object->GetComponent<CollisionTriggerBase>() : nullptr;
}

engine::Animator* Spider::Animator() const { return Owner().GetComponent<engine::Animator>(); }

engine::Animator* Spider::DockingAnimator() const
{
    engine::SceneObject* object = Find(DockingAnimatorPath);
    return object ? object->GetComponent<engine::Animator>() : nullptr;
}

engine::SceneObject* Spider::PlayerModulePoint() const { return Find(DockingModulePointPath); }

engine::Vec2 Spider::PlayerModulePosition() const
{
    engine::SceneObject* point = PlayerModulePoint();
    return point ? point->Position() : Position();
}

SpiderDrillView* Spider::DrillView() const
{
    engine::SceneObject* object = Find(DrillViewPath);
    return object ? object->GetComponent<SpiderDrillView>() : nullptr;
}

ShopPoint* Spider::Shop() const
{
    engine::SceneObject* object = Find(ShopPath);
    return object ? object->GetComponent<ShopPoint>() : nullptr;
}

void Spider::OpenShop(std::function<void()> onCloseShop)
{
    if (ShopPoint* shop = Shop()) {
        shop->OnInteract(std::move(onCloseShop));
        return;
    }
    Log::e("Spider on \"" + Owner().Name() + "\": field 'Shop': no ShopPoint at \"" + ShopPath + "\"");
    // With no shop point nothing would report the closing, so the callback runs at once and a
    // caller waiting for it can go on.
    if (onCloseShop)
        onCloseShop();
}

void Spider::CloseShop()
{
    if (ShopPoint* shop = Shop())
        shop->OnQuitInteract();
}

SpawnPointsHolder* Spider::SpawnHolder() const
{
    engine::SceneObject* object = Find(SpawnHolderPath);
    return object ? object->GetComponent<SpawnPointsHolder>() : nullptr;
}

WaypointsHolder* Spider::WaypointsHolder() const
{
    engine::SceneObject* object = Find(WaypointsHolderPath);
    return object ? object->GetComponent<durnhold::WaypointsHolder>() : nullptr;
}

engine::Vec2 Spider::Position() const { return Owner().Position(); }

void Spider::SetPosition(engine::Vec2 position)
{
    // The machine moves first because the seat is read from its child; the other order would put
    // the hero at the seat's old place.
    Owner().SetPosition(position);
    if (m_Hero)
        m_Hero->SetPosition(PlayerModulePosition());
}

void Spider::SetSnowState(bool state)
{
    if (engine::Animator* animator = Animator())
        animator->SetBool("IsSnowing", state);
    if (engine::SceneObject* snow = Find(SnowViewPath))
        snow->SetActive(state);
}

void Spider::SetRainState(bool state)
{
    for (const std::string& path : RainFxs)
        if (engine::SceneObject* rain = Find(path))
            rain->SetActive(state);
}

// Walking ------------------------------------------------------------------------------------------------

void Spider::TryStartMoving(float move, float moveSpeed)
{
    // The wish is recorded on each call, even in mid-step, because Move compares it with the
    // running direction. That comparison is exact, so move should be -1, 0 or 1.
    MoveDirection = move;
    if (move != 0.0f && CurrentSpeed == 0.0f) {
        // A new speed is taken only from rest, and move gives just its sign: move -1 with
        // moveSpeed 2 makes CurrentSpeed -2. A later call cannot change the speed of the running
        // step.
        CurrentSpeed = move >= 0.0f ? moveSpeed : -moveSpeed;
        IsMoving = true;
        if (engine::Animator* animator = Animator()) {
            animator->SetBool(CanFastMovingName, CanFastMoving);
            animator->SetFloat(MovingSpeed, m_Description ? m_Description->SpeedCurve.Evaluate(moveSpeed) : 1.0f);
        }
    }
}

// Ends the step, either at the walking state's exit or, forced, when another sequence takes over;
// a forced end does not ask the rule. MoveDirection survives because it is the caller's wish, not
// part of the step. Calling this at rest is harmless to the step state: the fields are simply
// cleared again.
void Spider::FinishMoving(bool forced)
{
    if (MoveDirection != 0.0f && !forced && m_CheckBlockedMoving) {
        // The step's end: the rule hurts what stands in the way; its answer does not matter here.
        const int count = CastBlockingRay(Position(), {0.0f, MoveDirection});
        if (count > 0)
            m_CheckBlockedMoving(std::span<const engine::RaycastHit>(m_Hits.data(), static_cast<std::size_t>(count)), true);
    }
    IsMoving = false;
    IsStoping = false;
    // The next step must again hold its request until its own walking state begins.
    m_StepEntered = false;
    // Zero speed is what stops Move and lets TryStartMoving accept the next step.
    CurrentSpeed = 0.0f;
    if (engine::Animator* animator = Animator())
        animator->SetInteger(IsMovingName, 0);
}

void Spider::OnUpdate()
{
    Move();
    const double now = engine::Time::TimeSinceStart();
    for (int slot = 0; slot < SlotCount; ++slot) {
        Pending& pending = m_Pending[static_cast<std::size_t>(slot)];
        // The dash's end part carries an infinite deadline until EndDash, so it cannot expire here
        // before then. A callback may start another sequence during this loop; the slots are a
        // fixed array, so the iteration stays valid.
        if (pending.callback && now >= pending.deadline) {
            Log::w(std::string("[Spider] The ") + pending.name + " sequence did not end in time; it ends now");
            Fire(static_cast<Slot>(slot));
        }
    }
}

void Spider::Move()
{
    if (CurrentSpeed == 0.0f)
        return;
    const float dir = CurrentSpeed >= 0.0f ? 1.0f : -1.0f;
    // Letting go or reversing does not cut a step short. With CurrentSpeed 2 and MoveDirection 0,
    // dir is 1 and IsStoping becomes true, yet the machine keeps moving until FinishMoving runs.
    // The mark also stays if the wish returns in the meantime.
    if (!IsStoping && MoveDirection != dir)
        IsStoping = true;
    // A step released before its walking state began would never begin it, and never end: it keeps asking
    // for the state until it is in it.
    if (engine::Animator* animator = Animator())
        animator->SetInteger(IsMovingName, IsStoping && m_StepEntered ? 0 : static_cast<int>(dir));
    const engine::Vec2 position = Position();
    const engine::Vec2 next = NextPosition(position);
    const float dx = next.x - position.x, dy = next.y - position.y;
    // The limit is on the squared distance, so shifts under 0.00001 units are skipped. A blocked
    // step returns the same position and is skipped here too, while the step itself goes on.
    if (dx * dx + dy * dy >= 1e-10f)
        SetPosition(next);
}

engine::Vec2 Spider::NextPosition(engine::Vec2 position)
{
    // Only y changes. With CurrentSpeed 2 and a frame of 0.02 s, y goes from 10 to 10.04 and the
    // ray points up. The ray has its full length whatever the shift, so the rule hears of
    // obstacles well before contact; passing false tells it that this is not the step's end.
    const float y = position.y + CurrentSpeed * engine::Time::DeltaTime();
    const engine::Vec2 direction{0.0f, y < position.y ? -1.0f : 1.0f};
    const int count = CastBlockingRay(position, direction);
    if (count > 0) {
        // Before Init the rule is missing and the machine counts as blocked.
        if (!m_CheckBlockedMoving
            || m_CheckBlockedMoving(std::span<const engine::RaycastHit>(m_Hits.data(), static_cast<std::size_t>(count)), false))
            return position;
    } else if (!m_CheckBlockedMoving) {
        return position;
    }
    return {position.x, y};
}

// Fills the shared m_Hits and returns how many of its first entries belong to this cast, which is
// why callers pass on a span of just that many. The next cast reuses the buffer, so a blocking
// rule must not keep the span.
int Spider::CastBlockingRay(engine::Vec2 origin, engine::Vec2 direction)
{
    if (!m_Physics)
        return 0;
    return m_Physics->RaycastAll(origin, direction, RaycastDistance, m_Hits, EnemyLayerMask);
}

// Animation-bound sequences -------------------------------------------------------------------------------

void Spider::Wait(Slot slot, const char* name, Callback callback, const engine::Animator* animator, const char* tag)
{
    // The bound comes from the first state with the tag: a state of 2 s gives 2.5 s from now. With
    // no animator, no controller or no matching state it stays at the fallback of 3 s.
    double bound = SequenceFallback;
    if (const engine::AnimatorController* controller = animator ? animator->Controller() : nullptr) {
        for (const engine::AnimatorState& state : controller->States) {
            if (state.Tag == tag) {
                bound = state.Duration() + SequenceMargin;
                break;
            }
        }
    }
    // A callback already waiting in this slot is replaced without being run. An empty callback is
    // accepted, but the slot then counts as free and neither a notice nor the deadline does
    // anything.
    Pending& pending = m_Pending[static_cast<std::size_t>(slot)];
    // Only the pointer is stored, so the name must outlive the wait; the callers pass string
    // literals.
    pending.name = name;
    pending.callback = std::move(callback);
    pending.deadline = engine::Time::TimeSinceStart() + bound;
}

// A notice and the deadline can both arrive for one sequence: the first empties the slot and the
// second finds nothing. Emptying comes before the call, so a callback that starts the same
// sequence again does not have its new entry wiped.
void Spider::Fire(Slot slot)
{
    Pending& pending = m_Pending[static_cast<std::size_t>(slot)];
    if (!pending.callback)
        return;
    Callback callback = std::move(pending.callback);
    pending.callback = nullptr;
    callback();
}

// A name stays in its slot after firing, so the callback's presence decides whether the sequence
// still waits.
bool Spider::IsWaiting(const char* sequence) const
{
    for (const Pending& pending : m_Pending)
        if (pending.callback && std::string(pending.name) == sequence)
            return true;
    return false;
}

void Spider::Dock(Callback onDockingAnimationCompleted, Callback onDockingRayStarted)
{
    FinishMoving(true);
    engine::Animator* animator = Animator();
    // The ray's slot is filled first because the dock's deadline is extended from it. A ray of 1 s
    // is bound at 1.5 s and a dock of 2 s at 2.5 s, so the dock's deadline ends up about 4 s
    // ahead.
    Wait(RaySlot, "ray", std::move(onDockingRayStarted), animator, DockingRayTag);
    Wait(DockSlot, "dock", std::move(onDockingAnimationCompleted), animator, DockingTag);
    // The bound of the dock counts from the ray's end: the dock animation follows the ray's.
    m_Pending[DockSlot].deadline += m_Pending[RaySlot].deadline - engine::Time::TimeSinceStart();
    // Set last, so both slots are filled before the animator can report on this sequence.
    if (animator)
        animator->SetTrigger(OnDock);
}

void Spider::Undock(Callback onUndockingAnimationCompleted, bool isSilent)
{
    engine::Animator* animator = Animator();
    Wait(UndockSlot, "undock", std::move(onUndockingAnimationCompleted), animator, UndockingTag);
    if (animator)
        animator->SetTrigger(OnUndock);
}

void Spider::UpdatePlayerView(bool state, Callback attachingCallback, bool isSilent)
{
    engine::SceneObject* view = Find(PlayerViewPath);
    if (state) {
        if (view)
            view->SetActive(true);
        // A silent change plays nothing and runs the callback before this call returns. The order
        // matches the animated path: the picture is shown before the attach callback and hidden
        // after the detach one.
        if (isSilent) {
            if (attachingCallback)
                attachingCallback();
        } else {
            Attaching(std::move(attachingCallback));
        }
    } else if (isSilent) {
        if (attachingCallback)
            attachingCallback();
        if (view)
            view->SetActive(false);
    } else {
        Deattaching(std::move(attachingCallback));
    }
}

void Spider::Attaching(Callback attachingCallback) { RunAttach(AttachSlot, AttachingCallbackBehaviour::AttachingTag, std::move(attachingCallback)); }

// The wrapper is never empty, so Fire runs it and the picture is hidden even when the caller
// passes no callback, or when the deadline rather than the animation ends the sequence.
void Spider::Deattaching(Callback attachingCallback)
{
    // The seated hero's picture goes once the hero is out.
    RunAttach(DetachSlot, AttachingCallbackBehaviour::DeattachingTag, [this, attachingCallback = std::move(attachingCallback)] {
        if (attachingCallback)
            attachingCallback();
        if (engine::SceneObject* view = Find(PlayerViewPath))
            view->SetActive(false);
    });
}

void Spider::RunAttach(Slot slot, const char* trigger, Callback callback)
{
    engine::Animator* animator = DockingAnimator();
    // The trigger's name serves as the state's tag as well, so Wait measures the very state the
    // trigger is meant to start.
    Wait(slot, slot == AttachSlot ? "attach" : "detach", std::move(callback), animator, trigger);
    engine::SceneObject* module = Find(DockingAnimatorPath);
    // The module has its own animator, whose exits OnAnimatorExitState below ignores, so this
    // behaviour passes them on. It goes through Fire instead of holding the caller's callback,
    // which keeps the run to once if the deadline came first. Without the behaviour the sequence
    // ends only at its deadline.
    if (AttachingCallbackBehaviour* behaviour = module ? module->GetComponent<AttachingCallbackBehaviour>() : nullptr) {
        if (slot == AttachSlot)
            behaviour->AttachingAnimationCompleted = [this] { Fire(AttachSlot); };
        else
            behaviour->DeattachingAnimationCompleted = [this] { Fire(DetachSlot); };
    }
    if (animator)
        animator->SetTrigger(trigger);
}

// Notices --------------------------------------------------------------------------------------------------

void Spider::OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision)
{
    if (!LayerMaskExtensions::Contains(PlayerLayerMask, collision))
        return;
    // Both zones report to this one handler and are told apart by address; only the location zone
    // raises the event.
    if (&trigger == m_Trigger.Get()) {
        IsPlayerIntoModule = true;
    } else if (&trigger == m_LocationTrigger.Get()) {
        // The flag changes before the event is raised, so a listener that reads it sees the new
        // value.
        IsPlayerIntoSpider = true;
        OnChangePlayerIntoPlayerState(true);
    }
}

void Spider::OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision)
{
    if (!LayerMaskExtensions::Contains(PlayerLayerMask, collision))
        return;
    if (&trigger == m_Trigger.Get()) {
        IsPlayerIntoModule = false;
    } else if (&trigger == m_LocationTrigger.Get()) {
        IsPlayerIntoSpider = false;
        OnChangePlayerIntoPlayerState(false);
    }
}

void Spider::OnAnimatorEnterState(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    if (&animator != Animator())
        return;
    // The ray's callback is due when the ray starts, so this slot fires on entry while the
    // machine's other slots fire on exit. Entering the walking state counts only during a step;
    // from then on Move may set the animator's integer to 0 once the step is stopping.
    if (state.IsTag(DockingRayTag))
        Fire(RaySlot);
    else if (state.IsTag(MovingTag) && IsMoving)
        m_StepEntered = true;
}

void Spider::OnAnimatorExitState(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    if (&animator != Animator())
        return;
    // Leaving the walking state is a step's natural end, so FinishMoving gets false there and may
    // ask the rule one last time, with true. The exits that end a sequence go to Fire, which
    // ignores them when nothing waits.
    if (state.IsTag(DockingTag))
        Fire(DockSlot);
    else if (state.IsTag(UndockingTag))
        Fire(UndockSlot);
    else if (state.IsTag(MovingTag))
        FinishMoving(false);
    else if (state.IsTag(DeathTag))
        Fire(DeathSlot);
    else if (state.IsTag(DashPrepareTag))
        Fire(DashStartSlot);
    else if (state.IsTag(DashEndTag))
        Fire(DashEndSlot);
    else if (state.IsTag(InsidesHidingSnowTag))
        SetSnowState(false);
}

// Death and dashes ---------------------------------------------------------------------------------------

void Spider::Kill(Callback onDeathAnimationCompletedCallback, bool isSilent)
{
    (void)isSilent; // the machine has no death sound yet
    // Without this, Move would go on shifting the body during the death animation. Other sequences
    // already waiting stay in their slots and still end by notice or deadline.
    FinishMoving(true);
    engine::Animator* animator = Animator();
    Wait(DeathSlot, "death", std::move(onDeathAnimationCompletedCallback), animator, DeathTag);
    if (animator)
        animator->SetTrigger(DeathTrigger);
}

void Spider::Dash(Callback onDashStartCallback, Callback onDashEndCallback, bool isDown)
{
    FinishMoving(true);
    // True from the request on, before the prepare part has played. EndDash clears it for a dash
    // up, HookReturn for a dash down.
    IsDash = true;
    engine::Animator* animator = Animator();
    Wait(DashStartSlot, "dash start", [this, isDown, onDashStartCallback = std::move(onDashStartCallback)] {
        // A step may have been started during the prepare part, so it is stopped again. The hook
        // is made before the caller's callback, which can therefore already find it through Hook.
        FinishMoving(true);
        ShowGadgetPoints(false);
        if (isDown)
            MakeHook();
        if (onDashStartCallback)
            onDashStartCallback();
    }, animator, DashPrepareTag);
    // The end part waits for EndDash: its bound counts from there.
    Pending& end = m_Pending[DashEndSlot];
    // Filled by hand instead of through Wait, because the dash itself lasts until the caller ends
    // it and no animation length can bound it.
    end.name = "dash end";
    end.callback = [this, onDashEndCallback = std::move(onDashEndCallback)] {
        FinishMoving(true);
        ShowGadgetPoints(true);
        if (onDashEndCallback)
            onDashEndCallback();
    };
    // No finite time reaches infinity, so until EndDash only the end state's exit can run this
    // callback.
    end.deadline = std::numeric_limits<double>::infinity();
    if (animator) {
        // One trigger starts both directions and the flag picks between them, so the flag is set
        // first. EndDash clears both flags.
        animator->SetBool(isDown ? DashDownName : DashUpName, true);
        animator->SetTrigger(DashDownTrigger);
    }
}

void Spider::EndDash(bool isDown)
{
    // Counts calls, whether or not a dash is waiting.
    ++m_DashEnds;
    FinishMoving(true);
    engine::Animator* animator = Animator();
    // The callback is taken out and put back through Wait to get a measured deadline from now. If
    // the end state was already left, the slot is empty and stays so, which prevents a second run.
    if (m_Pending[DashEndSlot].callback) {
        Callback end = std::move(m_Pending[DashEndSlot].callback);
        m_Pending[DashEndSlot].callback = nullptr;
        Wait(DashEndSlot, "dash end", std::move(end), animator, DashEndTag);
    }
    if (animator) {
        animator->SetBool(DashDownName, false);
        animator->SetBool(DashUpName, false);
    }
    if (isDown) {
        // Only one reel-in may run at a time, since each moves whatever m_Hook holds and destroys
        // it at the end.
        if (m_HookReturn)
            engine::async::Scheduler::Main().Stop(m_HookReturn);
        m_HookReturn = engine::async::Scheduler::Main().Start(*this, HookReturn());
    } else {
        // A dash up has no hook to wait for, so the flag may clear before the end callback has
        // run.
        IsDash = false;
    }
}

void Spider::ShowGadgetPoints(bool state)
{
    for (const std::string* path : {&BombSpawnerPath, &MineSpawnPointPath, &DocStantionSpawnerPath, &SeismicGeneratorSpawnerPath})
        if (engine::SceneObject* point = Find(*path))
            point->SetActive(state);
}

void Spider::MakeHook()
{
    // The two members hold a single pair, so one left from an earlier dash goes first; overwriting
    // them would leave its objects in the scene with nothing here to destroy them.
    CleanUpHook();
    if (!m_Description || !m_Factory)
        return;
    engine::SceneObject* point = Find(DashCreatingPointPath);
    const engine::Vec2 at = point ? point->Position() : Position();
    if (m_Description->HookPrefab)
        m_Hook = m_Factory->Instantiate(*m_Description->HookPrefab, at, point ? point->Rotation() : 0.0f);
    // The link hangs from the hook, so none is made when the hook is missing.
    if (m_Description->DashLink && m_Hook.Get())
        m_Link = m_Factory->Instantiate(*m_Description->DashLink, at, 0.0f);
    // The cable runs from the hook in the wall to the machine's link point.
    if (engine::SceneObject* link = m_Link.Get())
        if (auto* view = link->GetComponent<LinkView>())
            view->Init(m_Hook.Get(), Find(LinkPointPath));
}

engine::async::Routine Spider::HookReturn()
{
    // With no hook there is nothing to wait for, and the routine goes straight to the cleanup and
    // ends the dash.
    if (m_Hook.Get()) {
        if (auto* view = m_Hook->GetComponent<HookView>())
            view->Disable();
        const engine::Vec2 start = m_Hook->Position();
        // The hang is measured on the real clock, while the reeling below advances by the frame's
        // delta time.
        const double hangUntil = engine::Time::RealTime() + HookReelDelay;
        while (engine::Time::RealTime() < hangUntil)
            co_await engine::async::NextFrame{};
        float t = 0.0f;
        // Checked again after each frame, because the hook or link may be destroyed in between. A
        // missing link ends the reeling only if the description asks for one.
        while (m_Hook.Get() && (m_Link.Get() || !m_Description || !m_Description->DashLink) && t < 1.0f) {
            engine::SceneObject* point = Find(LinkPointPath);
            // The machine's end is read each frame, so the hook follows a machine that moves,
            // while start stays where the hook hung.
            const engine::Vec2 end = point ? point->Position() : Position();
            const float k = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
            m_Hook->SetPosition({start.x + (end.x - start.x) * k, start.y + (end.y - start.y) * k});
            co_await engine::async::NextFrame{};
            // At a rate of 4 and frames of 0.0625 s, t grows by 0.25: the hook is placed at 0,
            // 0.25, 0.5 and 0.75 of the way, then t reaches 1 and the loop ends without placing it
            // at the machine.
            t += engine::Time::DeltaTime() * HookReelRate;
        }
    }
    CleanUpHook();
    // Cleared last, so by the time a dash down reads as over, its hook has been cleaned up.
    IsDash = false;
}

// May be called with nothing to clean: MakeHook, HookReturn and OnDestroyed all do so without
// checking first.
void Spider::CleanUpHook()
{
    if (engine::SceneObject* hook = m_Hook.Get())
        hook->OwnerScene().Destroy(*hook);
    if (engine::SceneObject* link = m_Link.Get())
        link->OwnerScene().Destroy(*link);
    // Hook returns null from here on, and a repeated call finds nothing to destroy.
    m_Hook = {};
    m_Link = {};
}

} // namespace durnhold
