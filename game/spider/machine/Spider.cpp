#include "game/spider/machine/Spider.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "game/wall/contacts/HubContactReceiver.h"
#include "game/core/contacts/CollisionTriggerBase.h"
#include "game/core/contacts/LayerMaskExtensions.h"
#include "game/core/log/Log.h"
#include "game/spider/shop/ShopPoint.h"
#include "game/spider/machine/AttachingCallbackBehaviour.h"
#include "game/spider/machine/SpiderDescription.h"
#include "game/spider/machine/SpiderDrillView.h"
#include "game/units/IUnitEntity.h"
#include "game/units/points/SpawnPointsHolder.h"
#include "game/units/points/WaypointsHolder.h"

namespace durnhold {
namespace {
constexpr const char* MovingSpeed = "MovingSpeed";
constexpr const char* CanFastMovingName = "CanFastMoving";
constexpr const char* IsMovingName = "IsMoving";
constexpr const char* OnDock = "OnDock";
constexpr const char* OnUndock = "OnUndock";
constexpr const char* MovingTag = "Moving";
constexpr const char* DockingTag = "Docking";
constexpr const char* UndockingTag = "Undocking";
constexpr const char* DockingRayTag = "DockingRay";
} // namespace

void Spider::Inject(engine::PhysicsWorld* physics) { m_Physics = physics; }

void Spider::OnCreated()
{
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
    for (Pending& pending : m_Pending)
        pending.callback = nullptr;
}

void Spider::Init(const SpiderDescription& description, IUnitEntity* hero, BlockingRule checkBlockingMove)
{
    m_Description = &description;
    m_Hero = hero;
    m_CheckBlockedMoving = std::move(checkBlockingMove);
    // Enemies bump into the hull and hit it; the hero climbs in and out through it.
    if (HubContactReceiver* receiver = ContactReceiver(); receiver && m_Physics)
        for (int layer = 0; layer < 32; ++layer)
            if (PlayerLayerMask & (engine::LayerMask{1} << layer))
                m_Physics->IgnoreLayerCollision(receiver->Owner().Layer(), layer);
}

HubContactReceiver* Spider::ContactReceiver() const
{
    engine::SceneObject* object = Find(ContactReceiverPath);
    return object ? object->GetComponent<HubContactReceiver>() : nullptr;
}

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
    MoveDirection = move;
    if (move != 0.0f && CurrentSpeed == 0.0f) {
        CurrentSpeed = move >= 0.0f ? moveSpeed : -moveSpeed;
        IsMoving = true;
        if (engine::Animator* animator = Animator()) {
            animator->SetBool(CanFastMovingName, CanFastMoving);
            animator->SetFloat(MovingSpeed, m_Description ? m_Description->SpeedCurve.Evaluate(moveSpeed) : 1.0f);
        }
    }
}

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
    m_StepEntered = false;
    CurrentSpeed = 0.0f;
    if (engine::Animator* animator = Animator())
        animator->SetInteger(IsMovingName, 0);
}

void Spider::OnUpdate()
{
    Move();
    const double now = engine::Time::TimeSinceLevelLoad();
    for (int slot = 0; slot < SlotCount; ++slot) {
        Pending& pending = m_Pending[static_cast<std::size_t>(slot)];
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
    if (!IsStoping && MoveDirection != dir)
        IsStoping = true;
    // A step released before its walking state began would never begin it, and never end: it keeps asking
    // for the state until it is in it.
    if (engine::Animator* animator = Animator())
        animator->SetInteger(IsMovingName, IsStoping && m_StepEntered ? 0 : static_cast<int>(dir));
    const engine::Vec2 position = Position();
    const engine::Vec2 next = NextPosition(position);
    const float dx = next.x - position.x, dy = next.y - position.y;
    if (dx * dx + dy * dy >= 1e-10f)
        SetPosition(next);
}

engine::Vec2 Spider::NextPosition(engine::Vec2 position)
{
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

int Spider::CastBlockingRay(engine::Vec2 origin, engine::Vec2 direction)
{
    if (!m_Physics)
        return 0;
    return m_Physics->RaycastAll(origin, direction, RaycastDistance, m_Hits, EnemyLayerMask);
}

// Animation-bound sequences -------------------------------------------------------------------------------

void Spider::Wait(Slot slot, const char* name, Callback callback, const engine::Animator* animator, const char* tag)
{
    double bound = SequenceFallback;
    if (const engine::AnimatorController* controller = animator ? animator->Controller() : nullptr) {
        for (const engine::AnimatorState& state : controller->States) {
            if (state.Tag == tag) {
                bound = state.Duration() + SequenceMargin;
                break;
            }
        }
    }
    Pending& pending = m_Pending[static_cast<std::size_t>(slot)];
    pending.name = name;
    pending.callback = std::move(callback);
    pending.deadline = engine::Time::TimeSinceLevelLoad() + bound;
}

void Spider::Fire(Slot slot)
{
    Pending& pending = m_Pending[static_cast<std::size_t>(slot)];
    if (!pending.callback)
        return;
    Callback callback = std::move(pending.callback);
    pending.callback = nullptr;
    callback();
}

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
    Wait(RaySlot, "ray", std::move(onDockingRayStarted), animator, DockingRayTag);
    Wait(DockSlot, "dock", std::move(onDockingAnimationCompleted), animator, DockingTag);
    // The bound of the dock counts from the ray's end: the dock animation follows the ray's.
    m_Pending[DockSlot].deadline += m_Pending[RaySlot].deadline - engine::Time::TimeSinceLevelLoad();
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
    Wait(slot, slot == AttachSlot ? "attach" : "detach", std::move(callback), animator, trigger);
    engine::SceneObject* module = Find(DockingAnimatorPath);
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
    if (&trigger == m_Trigger.Get()) {
        IsPlayerIntoModule = true;
    } else if (&trigger == m_LocationTrigger.Get()) {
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
    if (state.IsTag(DockingRayTag))
        Fire(RaySlot);
    else if (state.IsTag(MovingTag) && IsMoving)
        m_StepEntered = true;
}

void Spider::OnAnimatorExitState(engine::Animator& animator, const engine::AnimatorStateInfo& state)
{
    if (&animator != Animator())
        return;
    if (state.IsTag(DockingTag))
        Fire(DockSlot);
    else if (state.IsTag(UndockingTag))
        Fire(UndockSlot);
    else if (state.IsTag(MovingTag))
        FinishMoving(false);
}

} // namespace durnhold
