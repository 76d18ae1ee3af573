#pragma once
// The gameplay input dispatcher: turns the gameplay actions into the events of the input interfaces, gating
// each press by its named lock, the game clock's pause and, for some, the tutorial pause; a press that fails
// its gate is dropped, not queued. It also reads the continuous inputs once per frame and, on a phone, turns
// the aim stick into dig, vacuum and shoot presses, releasing at rest only what the stick pressed. One
// instance serves the whole process.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/di/Lifecycle.h"
#include "game/input/interfaces/IAimInput.h"
#include "game/input/interfaces/IConstructionInput.h"
#include "game/input/interfaces/IMovementInput.h"
#include "game/input/interfaces/IRelicInput.h"
#include "game/input/interfaces/IShopAbilityInput.h"
#include "game/input/interfaces/ISpiderInput.h"
#include "game/input/interfaces/IStoreInput.h"
#include "game/input/interfaces/ITakingInput.h"
#include "game/input/interfaces/ITurretInput.h"
#include "game/input/mode/InputMode.h"
#include "game/porting/mobile/ITouchControlsInput.h"

namespace engine::input {
class InputAction;
struct InputCallbackContext;
} // namespace engine::input

namespace durnhold {

class PlayerInput;
class TimeEntity;

class PlayerInputSystemHandler final : public IMovementInput,
                                       public engine::di::ITickable,
                                       public ITakingInput,
                                       public ITurretInput,
                                       public IStoreInput,
                                       public ISpiderInput,
                                       public IShopAbilityInput,
                                       public IAimInput,
                                       public IRelicInput,
                                       public IConstructionInput,
                                       public ITouchControlsInput {
public:
    using CallbackContext = engine::input::InputCallbackContext;

    PlayerInputSystemHandler();
    ~PlayerInputSystemHandler() override;
    PlayerInputSystemHandler(const PlayerInputSystemHandler&) = delete;
    PlayerInputSystemHandler& operator=(const PlayerInputSystemHandler&) = delete;

    // The project clock, given right after creation.
    void Inject(TimeEntity& time);

    // The per-frame read: aim always; then, unless locked or paused, movement, the Spider and the phone aim.
    void Tick();
    void FrameTick() override { Tick(); }

    // The dispatcher's own copy of the actions: prompts read it and the key-binding window overrides it.
    PlayerInput& InternalInput() const { return *m_PlayerInput; }
    // Which tool the phone aim stick drives: true the drill (primary), false the vacuum (alternative).
    bool Dig() const override { return m_Dig; }
    void SetDig(bool dig) { m_Dig = dig; }
    float Horizontal() const override { return m_Horizontal; }
    float Vertical() const override { return m_Vertical; }
    bool IsLocked() const override { return m_IsLocked; }
    bool IsPrimaryPushed() const { return m_IsPrimaryPushed; }
    bool IsAlternativePushed() const { return m_IsAlternativePushed; }
    float SpiderMoveValue() const { return m_SpiderMoveValue; }
    // The lock names, each with the action it stands for, in table order.
    const std::vector<std::pair<std::string, engine::input::InputAction*>>& InputNames() const { return m_InputNames; }
    const std::vector<std::string>& InputLocked() const { return m_InputLocked; }
    // (Horizontal, Vertical).
    std::string ToString() const;

    // Named locks: a handler that tests a name drops its press while the name is locked. Any text is accepted.
    void LockByName(std::string_view inputName);
    void UnlockByName(std::string_view inputName);
    // Locks every name of the table and sets IsLocked; the list is accepted and not read (null allowed).
    void LockAllExcept(const std::vector<std::string>* keyNames);
    void UnlockAll();

    // Switches: each Enable subscribes its handlers and shows its touch button; each Disable unsubscribes them
    // and hides the button. A handler is on at most once: enabling what is on, or disabling what is off,
    // changes no subscription (only the button's flag is written again).
    void EnableShopOpening();
    void DisableShopOpening();
    void EnableSwitchTurretWindow();
    void DisableSwitchTurretWindow();
    void EnableSpiderDocking();
    void DisableSpiderDocking();
    void EnableSpiderUndocking();
    void DisableSpiderUndocking();
    void EnableSpiderPlayerAttaching();
    void DisableSpiderPlayerAttaching();
    void EnableSpiderPlayerDetaching();
    void DisableSpiderPlayerDetaching();
    void EnableHeroDash();
    void DisableHeroDash();
    void EnableShowConstructionWindow(bool buildOnly);
    void DisableShowConstructionWindow(bool buildOnly);
    // True switches detaching off, false on.
    void DeatachLockToggle(bool isLocked);

    // Lock families: each lock takes away its groups of handlers (the switches among them hide their touch
    // buttons) and sets IsLocked; its unlock gives the same groups back and clears IsLocked. The locked names
    // are not touched. The Docking lock also tells the Spider to stand still.
    void LockAllExceptDocking();
    void UnlockAllExceptDocking();
    void LockAllExceptRocket();
    void UnlockAllExceptRocket();
    void LockAllExceptTurretSwitch();
    void UnlockAllExceptTurretSwitch();
    void LockAllExceptConstruction();
    void UnlockAllExceptConstruction();
    void LockAllExceptQuitFromSpider();
    void UnlockAllExceptQuitFromSpider();

    // The developers' cheat menu: this copy of the actions delivers nothing until it is enabled again.
    void DisableForCheatMenu();
    void EnableAfterCheatMenu();

    // The handler groups the lock families take away and give back.
    enum class Group : unsigned {
        ShopOpening,        // switch
        SkipDialog,
        TakeDrop,
        InteractQuit,
        Shoot,              // started and canceled
        TurretSwitch,       // next and previous
        SwitchTurretWindow, // switch
        Docking,            // switch
        Undocking,          // switch
        Attaching,          // switch
        Detaching,          // switch
        ShopAbilities,      // the six numbered ones
        DashGamepad,
        HeroDash,           // switch
        Aim,                // primary and alternative, started and canceled
        Tabs,               // next and previous tab
        Build,              // the construction switch for the keyboard build only
    };
    static constexpr unsigned GroupCount = static_cast<unsigned>(Group::Build) + 1;
    enum class LockFamily { Docking, Rocket, TurretSwitch, Construction, QuitFromSpider };
    // The groups a family takes away, one bit per Group.
    static unsigned FamilyGroups(LockFamily family);

    // Touch entry points of the phone layout's buttons; they call the handlers directly, so they work whether
    // or not the switch is on (a switch that is off hides the button instead).
    void ConnectOrDisconnectFromSpider() override;
    void DockOrUndockFromWall() override;
    void OpenShop() override;
    void OpenConstructionWindow() override;
    void TriggerHeroDash() override;
    void SwitchBetweenDiggingAndVacuuming() override;

    // Events of the interfaces.
    engine::Event<engine::Vec2>& OnInput() override { return m_OnInput; }
    engine::Event<>& OnTake() override { return m_OnTake; }
    engine::Event<>& OnDrop() override { return m_OnDrop; }
    engine::Event<engine::Vec2>& OnAimInput() override { return m_OnAimInput; }
    engine::Event<>& OnPrimaryPush() override { return m_OnPrimaryPush; }
    engine::Event<>& OnPrimaryRelease() override { return m_OnPrimaryRelease; }
    engine::Event<>& OnAlternativePush() override { return m_OnAlternativePush; }
    engine::Event<>& OnAlternativeRelease() override { return m_OnAlternativeRelease; }
    engine::Event<int>& OnSwitchTurret() override { return m_OnSwitchTurret; }
    engine::Event<>& OnShootStart() override { return m_OnShootStart; }
    engine::Event<>& OnShootFinish() override { return m_OnShootFinish; }
    engine::Event<engine::Vec2>& OnMoveInput() override { return m_OnMoveInput; }
    engine::Event<float>& OnSpiderInput() override { return m_OnSpiderInput; }
    engine::Event<>& OnChoose() override { return m_OnChoose; }
    engine::Event<>& OnDocking() override { return m_OnDocking; }
    engine::Event<>& OnUndocking() override { return m_OnUndocking; }
    engine::Event<>& OnPlayerAttaching() override { return m_OnPlayerAttaching; }
    engine::Event<>& OnPlayerDeattaching() override { return m_OnPlayerDeattaching; }
    engine::Event<>& OnShopOpening() override { return m_OnShopOpening; }
    engine::Event<int>& OnAbilityShot() override { return m_OnAbilityShot; }
    engine::Event<int>& OnRelicInput() override { return m_OnRelicInput; }
    engine::Event<>& OnBuild() override { return m_OnBuild; }
    engine::Event<>& OnBuildClose() override { return m_OnBuildClose; }
    engine::Event<bool>& OnSwitchTurretWindow() override { return m_OnSwitchTurretWindow; }
    // Plain events, not of an interface (interaction zones and dialogs subscribe directly).
    engine::Event<>& OnInteract() { return m_OnInteract; }
    engine::Event<>& OnSkip() { return m_OnSkip; }
    engine::Event<>& OnQuitInteraction() { return m_OnQuitInteraction; }
    engine::Event<engine::Vec2>& OnNavigationInput() { return m_OnNavigationInput; }
    engine::Event<>& OnTabNext() { return m_OnTabNext; }
    engine::Event<>& OnTabPrev() { return m_OnTabPrev; }

private:
    // Action handlers.
    void OnSpiderShopOpening(const CallbackContext& context);
    void OnResourcesTake(const CallbackContext& context);
    void OnResourcesDrop(const CallbackContext& context);
    void OnInteractionInteract(const CallbackContext& context);
    void OnInteractionSkip(const CallbackContext& context);
    void OnInteractionQuit(const CallbackContext& context);
    void OnTurretShootStart(const CallbackContext& context);
    void OnTurretShootFinish(const CallbackContext& context);
    void OnTurretSwitchNext(const CallbackContext& context);
    void OnTurretSwitchPrev(const CallbackContext& context);
    void OnTurretSwitchStart(const CallbackContext& context);
    void OnTurretSwitchFinish(const CallbackContext& context);
    void OnSpiderDocking(const CallbackContext& context);
    void OnSpiderUndocking(const CallbackContext& context);
    void OnSpiderPlayerAttaching(const CallbackContext& context);
    void OnSpiderPlayerDeattaching(const CallbackContext& context);
    void OnRocketAbility(const CallbackContext& context);
    void OnUpDashAbility(const CallbackContext& context);
    void OnDashAbility(const CallbackContext& context);
    void OnShockWaveAbility(const CallbackContext& context);
    void OnScannerAbility(const CallbackContext& context);
    void TeslaCoilAbility(const CallbackContext& context);
    void OnDashAbilityGamepad(const CallbackContext& context);
    void OnHeroDashRelic(const CallbackContext& context);
    void OnAimPush(const CallbackContext& context);
    void OnAimRelease(const CallbackContext& context);
    void OnAimAlternativePush(const CallbackContext& context);
    void OnAimAlternativeRelease(const CallbackContext& context);
    void OnBuildInput(const CallbackContext& context);
    void OnBuildCloseInput(const CallbackContext& context);
    void OnNextTab(const CallbackContext& context);
    void OnPrevTab(const CallbackContext& context);
    void OnInputModeChanged(InputMode mode);

    void CheckAimInput();
    void CheckTouchInput();
    bool IsNameLocked(std::string_view name) const;
    // The gate of the shoot start and finish: the "Turret_Shoot" lock and the pause.
    bool IsShootOpen() const;
    bool IsPaused() const;
    // Not paused, or paused by the tutorial alone: the tutorial pauses the clock with this dispatcher (its
    // own address, not one of its interfaces) as the one pause owner.
    bool IsPlayingOrTutorPause() const;
    void FillInputNames();
    void Subscribe(bool add);
    void SetGroup(Group group, bool on);
    void LockFamilyGroups(LockFamily family, bool locked);

    engine::Event<engine::Vec2> m_OnInput;
    engine::Event<> m_OnTake;
    engine::Event<> m_OnDrop;
    engine::Event<> m_OnInteract;
    engine::Event<> m_OnSkip;
    engine::Event<> m_OnQuitInteraction;
    engine::Event<engine::Vec2> m_OnAimInput;
    engine::Event<> m_OnPrimaryPush;
    engine::Event<> m_OnPrimaryRelease;
    engine::Event<> m_OnAlternativePush;
    engine::Event<> m_OnAlternativeRelease;
    engine::Event<int> m_OnSwitchTurret;
    engine::Event<> m_OnShootStart;
    engine::Event<> m_OnShootFinish;
    engine::Event<engine::Vec2> m_OnMoveInput;
    engine::Event<float> m_OnSpiderInput;
    engine::Event<> m_OnChoose;
    engine::Event<> m_OnDocking;
    engine::Event<> m_OnUndocking;
    engine::Event<> m_OnPlayerAttaching;
    engine::Event<> m_OnPlayerDeattaching;
    engine::Event<> m_OnShopOpening;
    engine::Event<int> m_OnAbilityShot;
    engine::Event<int> m_OnRelicInput;
    engine::Event<engine::Vec2> m_OnNavigationInput;
    engine::Event<> m_OnTabNext;
    engine::Event<> m_OnTabPrev;
    engine::Event<> m_OnBuild;
    engine::Event<> m_OnBuildClose;
    engine::Event<bool> m_OnSwitchTurretWindow;

    float m_Horizontal = 0.0f;
    float m_Vertical = 0.0f;
    bool m_IsLocked = false;
    std::vector<std::pair<std::string, engine::input::InputAction*>> m_InputNames;
    std::vector<std::string> m_InputLocked;
    float m_SpiderMoveValue = 0.0f;
    bool m_IsPrimaryPushed = false;
    bool m_IsAlternativePushed = false;
    // What the phone aim stick holds itself, so that its rest releases that and no other hold.
    bool m_IsStickPrimary = false;
    bool m_IsStickAlternative = false;
    bool m_IsStickShooting = false;
    TimeEntity* m_Time = nullptr;
    std::unique_ptr<PlayerInput> m_PlayerInput;
    bool m_Dig = true;
};

} // namespace durnhold
