#pragma once
// The Spider's scene object: it walks along the wall one step per walking animation, refuses to walk into
// what its blocking rule says blocks it, plays the dock and undock animations, seats and frees the hero on
// its player module, notices the hero in the module and in its location zone, carries the seated hero with
// it, and offers the holders of the enemies' spawn points and waypoints to the wall. Every sequence that
// waits for an animation also ends, once and with a warning, when the animation never reports its end.
#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/async/Routine.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/components/IStateMachineEnterReceiver.h"
#include "game/core/components/IStateMachineExitReceiver.h"
#include "game/core/contacts/ICollisionTriggerEnter.h"
#include "game/core/contacts/ICollisionTriggerExit.h"
#include "game/core/singletons/InjectedCreatingPrefabsFactory.h" // complete: the container injects it
#include "game/wall/ISpiderEntity.h"

namespace engine {
class Animator;
class Collider;
class SceneObject;
} // namespace engine

namespace durnhold {

class AttachingCallbackBehaviour;
class CollisionTriggerBase;
class HealthEntity;
class HubContactReceiver;
class IHealthReceiver;
class IUnitEntity;
class SpawnPointsHolder;
class SpiderDescription;
class ShopPoint;
class SpiderDrillView;
class WaypointsHolder;

class Spider final : public engine::Component,
                     public ICollisionTriggerEnter,
                     public ICollisionTriggerExit,
                     public IStateMachineExitReceiver,
                     public IStateMachineEnterReceiver,
                     public ISpider,
                     public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(Spider)

    using Callback = std::function<void()>;
    using BlockingRule = std::function<bool(std::span<const engine::RaycastHit> hits, bool isStep)>;
    using ReceiverGetter = std::function<IHealthReceiver*()>;
    static constexpr double HookReelDelay = 1.2; // s of real time the hook hangs before it is reeled in
    static constexpr float HookReelRate = 4.0f;   // of the way to the machine per s
    static constexpr int MaxRayHits = 16;          // hits one blocking ray reports
    static constexpr double SequenceMargin = 0.5;  // s of game time past an animation's length
    static constexpr double SequenceFallback = 3.0; // s of game time without a tagged state to measure

    // Children by path; empty: none.
    std::string DockingAnimatorPath = "PlayerModule";  // the module's animator and attach notices
    std::string PlayerViewPath = "PlayerModule/PlayerView"; // the seated hero's picture
    std::string DockingModulePointPath = "PlayerModule";    // where the hero sits
    std::string TriggerPath = "PlayerModule";          // the player module zone
    std::string SpiderLocationTriggerPath = "Location"; // the machine's location zone
    std::string DrillViewPath = "DrillRay";             // the docking drill's ray
    std::string SpawnHolderPath = "SpawnPoints";
    std::string WaypointsHolderPath = "Waypoints";
    std::string ContactReceiverPath = "Hull"; // where enemy hits land; the hero passes through it
    std::string SnowViewPath = "Snow";    // snow on the machine
    std::string ShopPath = "Shop";        // the relic shop point
    std::vector<std::string> RainFxs;     // rain effects, by path
    std::string DashCreatingPointPath = "DashPoint"; // where the dash-down hook is made
    std::string LinkPointPath = "PlayerModule";      // the machine's end of the hook's link
    std::string BombSpawnerPath = "Gadgets/Bomb";     // the gadgets' spawn points, hidden during a dash
    std::string DocStantionSpawnerPath = "Gadgets/DocStantion";
    std::string SeismicGeneratorSpawnerPath = "Gadgets/SeismicGenerator";
    std::string MineSpawnPointPath = "Gadgets/Mine";
    engine::LayerMask PlayerLayerMask = 1u << 8; // layers counted as the hero
    engine::LayerMask EnemyLayerMask = 1u << 9;  // layers the blocking rays hit
    float RaycastDistance = 7.0f;                // length of the blocking rays

    template <class V>
    void Describe(V& v)
    {
        v("DockingAnimator", DockingAnimatorPath);
        v("PlayerView", PlayerViewPath);
        v("DockingModulePoint", DockingModulePointPath);
        v("Trigger", TriggerPath);
        v("SpiderLocationTrigger", SpiderLocationTriggerPath);
        v("DrillView", DrillViewPath);
        v("SpawnHolder", SpawnHolderPath);
        v("WaypointsHolder", WaypointsHolderPath);
        v("ContactReceiver", ContactReceiverPath);
        v("SnowView", SnowViewPath);
        v("RainFxs", RainFxs);
        v("DashCreatingPoint", DashCreatingPointPath);
        v("LinkPoint", LinkPointPath);
        v("BombSpawner", BombSpawnerPath);
        v("DocStantionSpawner", DocStantionSpawnerPath);
        v("SeismicGeneratorSpawner", SeismicGeneratorSpawnerPath);
        v("MineSpawnPoint", MineSpawnPointPath);
        v("PlayerLayerMask", PlayerLayerMask);
        v("EnemyLayerMask", EnemyLayerMask);
        v("RaycastDistance", RaycastDistance);
        v("Shop", ShopPath);
    }

    void Inject(engine::PhysicsWorld* physics, InjectedCreatingPrefabsFactory* factory);
    // The description, the hero, what enemy hits reach, the blocking rule, the machine as a health receiver
    // and the hull its damage look follows.
    void Init(const SpiderDescription& description, IUnitEntity* hero, ReceiverGetter getBlockFunc, BlockingRule checkBlockingMove,
              IHealthReceiver* receiver, HealthEntity* internalHealth);

    // Walking, one step at a time.
    void TryStartMoving(float move, float moveSpeed);
    void FinishMoving(bool forced);
    // Moves the machine and the seated hero with it.
    void SetPosition(engine::Vec2 position);
    engine::Vec2 Position() const;
    void UpdateFastMoving(int currentTier) { CanFastMoving = currentTier > 2; }
    // The weather's look.
    void SetSnowState(bool state);
    void SetRainState(bool state);

    // Docking and the hero.
    void Dock(Callback onDockingAnimationCompleted, Callback onDockingRayStarted);
    void Undock(Callback onUndockingAnimationCompleted, bool isSilent);
    void UpdatePlayerView(bool state, Callback attachingCallback, bool isSilent);
    void Attaching(Callback attachingCallback);
    void Deattaching(Callback attachingCallback);

    // The death animation; the callback runs once it has ended (or at its bound).
    void Kill(Callback onDeathAnimationCompletedCallback, bool isSilent);
    // A dash: the start callback once the prepare part has ended, the end callback once the end part has.
    // Both also run at their bound when the animation never reports.
    void Dash(Callback onDashStartCallback, Callback onDashEndCallback, bool isDown);
    void EndDash(bool isDown);

    engine::Vec2 PlayerModulePosition() const;
    engine::SceneObject* PlayerModulePoint() const;
    SpiderDrillView* DrillView() const;
    // The relic shop, through the shop point: onCloseShop runs once the window has closed.
    ShopPoint* Shop() const;
    void OpenShop(std::function<void()> onCloseShop);
    void CloseShop();
    engine::Animator* Animator() const;
    engine::Animator* DockingAnimator() const;
    SpawnPointsHolder* SpawnHolder() const override;
    HubContactReceiver* ContactReceiver() const;
    durnhold::WaypointsHolder* WaypointsHolder() const override;
    engine::SceneObject* BombSpawnPoint() const { return Find(BombSpawnerPath); }
    engine::SceneObject* DocStantionSpawnPoint() const { return Find(DocStantionSpawnerPath); }
    engine::SceneObject* SeismicGeneratorSpawnPoint() const { return Find(SeismicGeneratorSpawnerPath); }
    engine::Vec2 MineFieldSpawnPoint() const;
    // The collider enemy hits land on: the one beside the contact receiver.
    engine::Collider* HealthCollider() const;
    IHealthReceiver* Receiver() const { return m_Receiver; }
    // The dash-down hook, while one hangs.
    engine::SceneObject* Hook() const;
    // Dash ends played since the machine was made.
    int DashEnds() const { return m_DashEnds; }

    bool IsPlayerIntoModule = false;
    bool IsPlayerIntoSpider = false;
    bool IsMoving = false;
    bool IsStoping = false;
    bool CanFastMoving = false;
    bool IsDash = false; // from a dash's start until its hook is reeled in
    float MoveDirection = 0.0f;
    float CurrentSpeed = 0.0f;
    engine::Event<bool> OnChangePlayerIntoPlayerState;

    void OnHandleTriggerEnter(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    void OnHandleTriggerExit(CollisionTriggerBase& trigger, engine::Collider& collision) override;
    void OnAnimatorExitState(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;
    void OnAnimatorEnterState(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    // The sequences still waiting for their animation, for tests.
    bool IsWaiting(const char* sequence) const;

protected:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    // One sequence waiting for an animation: its callback runs once, at the animation's end or at its bound.
    struct Pending {
        const char* name = "";
        Callback callback;
        double deadline = 0.0; // s of game time since the start: a scene becoming active does not move it
    };
    enum Slot { DockSlot, UndockSlot, RaySlot, AttachSlot, DetachSlot, DeathSlot, DashStartSlot, DashEndSlot, SlotCount };

    void Wait(Slot slot, const char* name, Callback callback, const engine::Animator* animator, const char* tag);
    void Fire(Slot slot);
    void RunAttach(Slot slot, const char* trigger, Callback callback);
    void Move();
    engine::Vec2 NextPosition(engine::Vec2 position);
    int CastBlockingRay(engine::Vec2 origin, engine::Vec2 direction);
    void ShowGadgetPoints(bool state);
    void MakeHook();
    engine::async::Routine HookReturn();
    void CleanUpHook();
    CollisionTriggerBase* FindTrigger(const std::string& path) const;
    engine::SceneObject* Find(const std::string& path) const;

    const SpiderDescription* m_Description = nullptr;
    IUnitEntity* m_Hero = nullptr;
    BlockingRule m_CheckBlockedMoving;
    engine::PhysicsWorld* m_Physics = nullptr;
    InjectedCreatingPrefabsFactory* m_Factory = nullptr;
    IHealthReceiver* m_Receiver = nullptr;
    engine::Ref<engine::SceneObject> m_Hook;
    engine::Ref<engine::SceneObject> m_Link;
    engine::async::RoutineHandle m_HookReturn;
    bool m_StepEntered = false; // the running step's walking state has begun
    int m_DashEnds = 0;
    std::array<Pending, SlotCount> m_Pending;
    std::array<engine::RaycastHit, MaxRayHits> m_Hits{}; // the blocking rays' buffer
    engine::Ref<CollisionTriggerBase> m_Trigger;
    engine::Ref<CollisionTriggerBase> m_LocationTrigger;
};

} // namespace durnhold
