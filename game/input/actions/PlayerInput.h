/*
 * Gives every control a fixed accessor, so that calling code never spells out an action name. A
 * call such as input.Moving().Up() builds a small view holding the wrapper's address, and the view
 * follows a cached pointer to the action. Receivers take another path: a class implements a map's
 * interface, is passed to that view's AddCallbacks and is kept as a plain pointer in the wrapper's
 * list for that map. Views hold no state of their own, so the wrapper must outlive them and the
 * references they return, and a receiver has to be removed before it is destroyed.
 */
#pragma once
// The game's controls: typed access, map by map and action by action, to this wrapper's own copy of the
// "PlayerInput" action asset. Each wrapper builds a fresh copy from the asset text when it is made, so two
// wrappers keep separate action states and a binding override on one leaves the other as it was.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/IInputActionCollection.h"

namespace engine::input {
// Names are enough here, since the header uses these types only as pointers and references and
// inside unique_ptr. Code that calls into an action or a map has to include that type's own
// header.
class InputAction;
class InputActionAsset;
class InputActionMap;
struct InputCallbackContext;
} // namespace engine::input

namespace durnhold {

// Usable wherever an IInputActionCollection is expected, which gives generic access by name or id
// next to the typed views. Each map below repeats one pattern of interface, view and accessor,
// backed by a private map pointer, receiver list and action pointers; an action added to a map
// needs its handler, its accessor and its pointer.
class PlayerInput final : public engine::input::IInputActionCollection {
public:
    using InputAction = engine::input::InputAction;
    using InputActionMap = engine::input::InputActionMap;
    using CallbackContext = engine::input::InputCallbackContext;

    // The asset file under the content folder.
    static constexpr const char* AssetPath = "Input/PlayerInput.inputactions";
    // Reads the asset text that every later wrapper is built from. Until it is called, the first wrapper
    // reads it from the main asset registry's content folder (or ./content).
    static void LoadAssetText(const std::filesystem::path& contentRoot);
    // Static, so all wrappers share the text; a wrapper already built keeps the asset it has, even
    // if LoadAssetText is called again.
    static const std::string& AssetText();

    PlayerInput();
    // Declared here and defined elsewhere because the unique_ptr members delete types that are
    // incomplete in this header; an inline body would need the full types.
    ~PlayerInput() override;
    // A copy would carry pointers to the first wrapper's maps and actions. With copying deleted
    // there is no implicit move either, so a wrapper stays at one address and the m_Wrapper in its
    // views stays right for as long as it lives.
    PlayerInput(const PlayerInput&) = delete;
    PlayerInput& operator=(const PlayerInput&) = delete;

    // Gives out the asset for changes even through a const wrapper, as constness stops at the
    // pointer. The wrapper keeps ownership, so the reference ends with it.
    engine::input::InputActionAsset& asset() const { return *m_asset; }

    // Every map of the copy.
    void Enable() override;
    void Disable() override;
    const std::vector<InputAction*>& Actions() const override;
    bool Contains(const InputAction& action) const override;
    // The default of false belongs to calls made through PlayerInput; a call through an
    // IInputActionCollection pointer takes the default declared there, if any, since default
    // arguments follow the static type. The result is a pointer, so test it before use, unlike the
    // references from the typed accessors.
    InputAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const override;

    // Map "Moving".
    class IMovingActions {
    public:
        virtual ~IMovingActions() = default;
        // Called for started, performed and canceled alike, so the context is all a handler has to
        // tell which of the three it is in. A handler that acts on every call may act more than
        // once for a single press.
        virtual void OnUp(const CallbackContext& context) = 0;
        virtual void OnDown(const CallbackContext& context) = 0;
        virtual void OnLeft(const CallbackContext& context) = 0;
        virtual void OnRight(const CallbackContext& context) = 0;
    };
    // Holds just the wrapper's address, so it is cheap to create and is best passed by value.
    // Having no constructor and no private data, it stays an aggregate, which is what lets
    // Moving() build it with braces. As a nested type it may read the wrapper's private pointers.
    struct MovingActions {
        // Not checked before use; take the view from Moving() rather than declaring one, which
        // would leave this unset.
        PlayerInput* m_Wrapper;
        InputAction& Up() const { return *m_Wrapper->m_Moving_Up; }
        InputAction& Down() const { return *m_Wrapper->m_Moving_Down; }
        InputAction& Left() const { return *m_Wrapper->m_Moving_Left; }
        InputAction& Right() const { return *m_Wrapper->m_Moving_Right; }
        InputActionMap& Get() const { return *m_Wrapper->m_Moving; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        // Being implicit, it lets a view be passed straight to a function that takes an
        // InputActionMap&. A deduced template parameter still sees MovingActions; use Get() there.
        operator InputActionMap&() const { return Get(); }
        // Subscribes every handler of the receiver to the started, performed and canceled callbacks, once.
        void AddCallbacks(IMovingActions* instance) const;
        // To be called before the receiver is destroyed: the wrapper's list holds plain pointers
        // and cannot notice a receiver going away.
        void RemoveCallbacks(IMovingActions* instance) const;
        // Drops every registered receiver, then adds this one (none: just drops them).
        void SetCallbacks(IMovingActions* instance) const;

    private:
        // Private to the view; not even PlayerInput can call it, as an enclosing class has no
        // special access to the private members of a nested one. Outside code ends a subscription
        // through RemoveCallbacks or SetCallbacks.
        void UnregisterCallbacks(IMovingActions* instance) const;
    };
    // Builds a new view on every call, yet they all lead to the same wrapper: a receiver added
    // through one Moving() can be removed through the next. Not const, since the view stores a
    // non-const pointer, so a const PlayerInput gives no views.
    MovingActions Moving() { return MovingActions{this}; }

    // Map "Resources".
    class IResourcesActions {
    public:
        virtual ~IResourcesActions() = default;
        virtual void OnTake(const CallbackContext& context) = 0;
        // Shares its name and signature with OnDrop of IBombAbilityActions. A class that
        // implements both interfaces has one override serving both, so drops from the two maps
        // arrive in the same function; separate receivers keep them apart.
        virtual void OnDrop(const CallbackContext& context) = 0;
    };
    struct ResourcesActions {
        PlayerInput* m_Wrapper;
        InputAction& Take() const { return *m_Wrapper->m_Resources_Take; }
        InputAction& Drop() const { return *m_Wrapper->m_Resources_Drop; }
        InputActionMap& Get() const { return *m_Wrapper->m_Resources; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        operator InputActionMap&() const { return Get(); }
        // Subscribes every handler of the receiver to the started, performed and canceled callbacks, once.
        void AddCallbacks(IResourcesActions* instance) const;
        void RemoveCallbacks(IResourcesActions* instance) const;
        // Drops every registered receiver, then adds this one (none: just drops them).
        void SetCallbacks(IResourcesActions* instance) const;

    private:
        void UnregisterCallbacks(IResourcesActions* instance) const;
    };
    // Receivers are listed per map, so SetCallbacks on this view leaves the receivers of the other
    // maps registered.
    ResourcesActions Resources() { return ResourcesActions{this}; }

    // Map "Interaction".
    class IInteractionActions {
    public:
        virtual ~IInteractionActions() = default;
        // Every handler is pure virtual, so a receiver interested in one of the three still has to
        // define the other two, with empty bodies if need be.
        virtual void OnInteract(const CallbackContext& context) = 0;
        virtual void OnQuit(const CallbackContext& context) = 0;
        virtual void OnSkipDialog(const CallbackContext& context) = 0;
    };
    struct InteractionActions {
        PlayerInput* m_Wrapper;
        InputAction& Interact() const { return *m_Wrapper->m_Interaction_Interact; }
        InputAction& Quit() const { return *m_Wrapper->m_Interaction_Quit; }
        InputAction& SkipDialog() const { return *m_Wrapper->m_Interaction_SkipDialog; }
        InputActionMap& Get() const { return *m_Wrapper->m_Interaction; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        operator InputActionMap&() const { return Get(); }
        // Subscribes every handler of the receiver to the started, performed and canceled callbacks, once.
        void AddCallbacks(IInteractionActions* instance) const;
        void RemoveCallbacks(IInteractionActions* instance) const;
        // Drops every registered receiver, then adds this one (none: just drops them).
        void SetCallbacks(IInteractionActions* instance) const;

    private:
        void UnregisterCallbacks(IInteractionActions* instance) const;
    };
    InteractionActions Interaction() { return InteractionActions{this}; }

    // Map "Turret".
    class ITurretActions {
    public:
        virtual ~ITurretActions() = default;
        virtual void OnShoot(const CallbackContext& context) = 0;
        virtual void OnSwitchNext(const CallbackContext& context) = 0;
        virtual void OnSwitchPrev(const CallbackContext& context) = 0;
        virtual void OnSwitchTurretWindow(const CallbackContext& context) = 0;
    };
    struct TurretActions {
        PlayerInput* m_Wrapper;
        InputAction& Shoot() const { return *m_Wrapper->m_Turret_Shoot; }
        InputAction& SwitchNext() const { return *m_Wrapper->m_Turret_SwitchNext; }
        InputAction& SwitchPrev() const { return *m_Wrapper->m_Turret_SwitchPrev; }
        InputAction& SwitchTurretWindow() const { return *m_Wrapper->m_Turret_SwitchTurretWindow; }
        InputActionMap& Get() const { return *m_Wrapper->m_Turret; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        operator InputActionMap&() const { return Get(); }
        // Subscribes every handler of the receiver to the started, performed and canceled callbacks, once.
        void AddCallbacks(ITurretActions* instance) const;
        void RemoveCallbacks(ITurretActions* instance) const;
        // Drops every registered receiver, then adds this one (none: just drops them).
        void SetCallbacks(ITurretActions* instance) const;

    private:
        void UnregisterCallbacks(ITurretActions* instance) const;
    };
    TurretActions Turret() { return TurretActions{this}; }

    // Map "Spider".
    class ISpiderActions {
    public:
        virtual ~ISpiderActions() = default;
        virtual void OnDocking(const CallbackContext& context) = 0;
        virtual void OnUndocking(const CallbackContext& context) = 0;
        virtual void OnPlayerAttaching(const CallbackContext& context) = 0;
        // The spelling is the same in the handler, the accessor and the field, so a rename has to
        // touch all three, and also the override in every receiver, which must match this
        // signature to count as one.
        virtual void OnPlayerDeattaching(const CallbackContext& context) = 0;
        virtual void OnShopOpening(const CallbackContext& context) = 0;
        virtual void OnMovingUp(const CallbackContext& context) = 0;
        virtual void OnMovingDown(const CallbackContext& context) = 0;
    };
    struct SpiderActions {
        PlayerInput* m_Wrapper;
        InputAction& Docking() const { return *m_Wrapper->m_Spider_Docking; }
        InputAction& Undocking() const { return *m_Wrapper->m_Spider_Undocking; }
        InputAction& PlayerAttaching() const { return *m_Wrapper->m_Spider_PlayerAttaching; }
        InputAction& PlayerDeattaching() const { return *m_Wrapper->m_Spider_PlayerDeattaching; }
        InputAction& ShopOpening() const { return *m_Wrapper->m_Spider_ShopOpening; }
        InputAction& MovingUp() const { return *m_Wrapper->m_Spider_MovingUp; }
        InputAction& MovingDown() const { return *m_Wrapper->m_Spider_MovingDown; }
        InputActionMap& Get() const { return *m_Wrapper->m_Spider; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        operator InputActionMap&() const { return Get(); }
        // Subscribes every handler of the receiver to the started, performed and canceled callbacks, once.
        void AddCallbacks(ISpiderActions* instance) const;
        void RemoveCallbacks(ISpiderActions* instance) const;
        // Drops every registered receiver, then adds this one (none: just drops them).
        void SetCallbacks(ISpiderActions* instance) const;

    private:
        void UnregisterCallbacks(ISpiderActions* instance) const;
    };
    SpiderActions Spider() { return SpiderActions{this}; }

    // Map "BombAbility".
    class IBombAbilityActions {
    public:
        virtual ~IBombAbilityActions() = default;
        virtual void OnDrop(const CallbackContext& context) = 0;
    };
    // Drop here and in ResourcesActions share a name, so a lookup by the bare name does not say
    // which map is meant; going through this view does.
    struct BombAbilityActions {
        PlayerInput* m_Wrapper;
        InputAction& Drop() const { return *m_Wrapper->m_BombAbility_Drop; }
        InputActionMap& Get() const { return *m_Wrapper->m_BombAbility; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        operator InputActionMap&() const { return Get(); }
        // Subscribes every handler of the receiver to the started, performed and canceled callbacks, once.
        void AddCallbacks(IBombAbilityActions* instance) const;
        void RemoveCallbacks(IBombAbilityActions* instance) const;
        // Drops every registered receiver, then adds this one (none: just drops them).
        void SetCallbacks(IBombAbilityActions* instance) const;

    private:
        void UnregisterCallbacks(IBombAbilityActions* instance) const;
    };
    BombAbilityActions BombAbility() { return BombAbilityActions{this}; }

    // Map "ShopAbilities".
    class IShopAbilitiesActions {
    public:
        virtual ~IShopAbilitiesActions() = default;
        virtual void OnRocketAbility(const CallbackContext& context) = 0;
        // DashUp, DashDown and DashGamepad are three separate actions, each with its own handler;
        // a receiver that wants dashing from any of them has to treat all three.
        virtual void OnDashUp(const CallbackContext& context) = 0;
        virtual void OnDashDown(const CallbackContext& context) = 0;
        virtual void OnShockWave(const CallbackContext& context) = 0;
        virtual void OnScanner(const CallbackContext& context) = 0;
        virtual void OnTeslaCoil(const CallbackContext& context) = 0;
        virtual void OnDashGamepad(const CallbackContext& context) = 0;
    };
    struct ShopAbilitiesActions {
        PlayerInput* m_Wrapper;
        InputAction& RocketAbility() const { return *m_Wrapper->m_ShopAbilities_RocketAbility; }
        InputAction& DashUp() const { return *m_Wrapper->m_ShopAbilities_DashUp; }
        InputAction& DashDown() const { return *m_Wrapper->m_ShopAbilities_DashDown; }
        InputAction& ShockWave() const { return *m_Wrapper->m_ShopAbilities_ShockWave; }
        InputAction& Scanner() const { return *m_Wrapper->m_ShopAbilities_Scanner; }
        InputAction& TeslaCoil() const { return *m_Wrapper->m_ShopAbilities_TeslaCoil; }
        InputAction& DashGamepad() const { return *m_Wrapper->m_ShopAbilities_DashGamepad; }
        InputActionMap& Get() const { return *m_Wrapper->m_ShopAbilities; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        operator InputActionMap&() const { return Get(); }
        // Subscribes every handler of the receiver to the started, performed and canceled callbacks, once.
        void AddCallbacks(IShopAbilitiesActions* instance) const;
        void RemoveCallbacks(IShopAbilitiesActions* instance) const;
        // Drops every registered receiver, then adds this one (none: just drops them).
        void SetCallbacks(IShopAbilitiesActions* instance) const;

    private:
        void UnregisterCallbacks(IShopAbilitiesActions* instance) const;
    };
    ShopAbilitiesActions ShopAbilities() { return ShopAbilitiesActions{this}; }

    // Map "Targeting".
    class ITargetingActions {
    public:
        virtual ~ITargetingActions() = default;
        // Aiming comes in through two handlers, so a receiver that keeps one aim value has to
        // settle what happens when both of them write it.
        virtual void OnMouseAim(const CallbackContext& context) = 0;
        virtual void OnGamepadAim(const CallbackContext& context) = 0;
        virtual void OnPrimary(const CallbackContext& context) = 0;
        virtual void OnAlternative(const CallbackContext& context) = 0;
    };
    struct TargetingActions {
        PlayerInput* m_Wrapper;
        InputAction& MouseAim() const { return *m_Wrapper->m_Targeting_MouseAim; }
        InputAction& GamepadAim() const { return *m_Wrapper->m_Targeting_GamepadAim; }
        InputAction& Primary() const { return *m_Wrapper->m_Targeting_Primary; }
        InputAction& Alternative() const { return *m_Wrapper->m_Targeting_Alternative; }
        InputActionMap& Get() const { return *m_Wrapper->m_Targeting; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        operator InputActionMap&() const { return Get(); }
        // Subscribes every handler of the receiver to the started, performed and canceled callbacks, once.
        void AddCallbacks(ITargetingActions* instance) const;
        void RemoveCallbacks(ITargetingActions* instance) const;
        // Drops every registered receiver, then adds this one (none: just drops them).
        void SetCallbacks(ITargetingActions* instance) const;

    private:
        void UnregisterCallbacks(ITargetingActions* instance) const;
    };
    TargetingActions Targeting() { return TargetingActions{this}; }

    // Map "Navigation".
    class INavigationActions {
    public:
        virtual ~INavigationActions() = default;
        // A receiver has to define all fourteen handlers. With three callbacks for each, one
        // AddCallbacks call here makes 42 subscriptions, more than for any other map in this
        // class.
        virtual void OnTabNext(const CallbackContext& context) = 0;
        virtual void OnTabPrev(const CallbackContext& context) = 0;
        virtual void OnCancel(const CallbackContext& context) = 0;
        virtual void OnConfirmChoice(const CallbackContext& context) = 0;
        virtual void OnConfirmChoiceAlternative(const CallbackContext& context) = 0;
        virtual void OnConfirm2ndAction(const CallbackContext& context) = 0;
        virtual void OnConfirm3rdAction(const CallbackContext& context) = 0;
        virtual void OnSelect(const CallbackContext& context) = 0;
        virtual void OnAlternativeSelect(const CallbackContext& context) = 0;
        virtual void OnSelectDPad(const CallbackContext& context) = 0;
        virtual void OnDPadUp(const CallbackContext& context) = 0;
        virtual void OnDPadDown(const CallbackContext& context) = 0;
        virtual void OnStart(const CallbackContext& context) = 0;
        virtual void OnKeyboardAndMousAnyKey(const CallbackContext& context) = 0;
    };
    struct NavigationActions {
        PlayerInput* m_Wrapper;
        InputAction& TabNext() const { return *m_Wrapper->m_Navigation_TabNext; }
        InputAction& TabPrev() const { return *m_Wrapper->m_Navigation_TabPrev; }
        InputAction& Cancel() const { return *m_Wrapper->m_Navigation_Cancel; }
        InputAction& ConfirmChoice() const { return *m_Wrapper->m_Navigation_ConfirmChoice; }
        InputAction& ConfirmChoiceAlternative() const { return *m_Wrapper->m_Navigation_ConfirmChoiceAlternative; }
        InputAction& Confirm2ndAction() const { return *m_Wrapper->m_Navigation_Confirm2ndAction; }
        InputAction& Confirm3rdAction() const { return *m_Wrapper->m_Navigation_Confirm3rdAction; }
        InputAction& Select() const { return *m_Wrapper->m_Navigation_Select; }
        InputAction& AlternativeSelect() const { return *m_Wrapper->m_Navigation_AlternativeSelect; }
        InputAction& SelectDPad() const { return *m_Wrapper->m_Navigation_SelectDPad; }
        InputAction& DPadUp() const { return *m_Wrapper->m_Navigation_DPadUp; }
        InputAction& DPadDown() const { return *m_Wrapper->m_Navigation_DPadDown; }
        InputAction& Start() const { return *m_Wrapper->m_Navigation_Start; }
        InputAction& KeyboardAndMousAnyKey() const { return *m_Wrapper->m_Navigation_KeyboardAndMousAnyKey; }
        InputActionMap& Get() const { return *m_Wrapper->m_Navigation; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        operator InputActionMap&() const { return Get(); }
        // Subscribes every handler of the receiver to the started, performed and canceled callbacks, once.
        void AddCallbacks(INavigationActions* instance) const;
        void RemoveCallbacks(INavigationActions* instance) const;
        // Drops every registered receiver, then adds this one (none: just drops them).
        void SetCallbacks(INavigationActions* instance) const;

    private:
        void UnregisterCallbacks(INavigationActions* instance) const;
    };
    NavigationActions Navigation() { return NavigationActions{this}; }

    // Map "RelicAbilities".
    class IRelicAbilitiesActions {
    public:
        virtual ~IRelicAbilitiesActions() = default;
        virtual void OnHeroDash(const CallbackContext& context) = 0;
    };
    struct RelicAbilitiesActions {
        PlayerInput* m_Wrapper;
        InputAction& HeroDash() const { return *m_Wrapper->m_RelicAbilities_HeroDash; }
        // The views share no base class; code meant to work on any map can take the
        // InputActionMap& returned here.
        InputActionMap& Get() const { return *m_Wrapper->m_RelicAbilities; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        operator InputActionMap&() const { return Get(); }
        // Subscribes every handler of the receiver to the started, performed and canceled callbacks, once.
        void AddCallbacks(IRelicAbilitiesActions* instance) const;
        void RemoveCallbacks(IRelicAbilitiesActions* instance) const;
        // Drops every registered receiver, then adds this one (none: just drops them).
        void SetCallbacks(IRelicAbilitiesActions* instance) const;

    private:
        void UnregisterCallbacks(IRelicAbilitiesActions* instance) const;
    };
    RelicAbilitiesActions RelicAbilities() { return RelicAbilitiesActions{this}; }

    // Map "Construction".
    class IConstructionActions {
    public:
        virtual ~IConstructionActions() = default;
        virtual void OnBuild(const CallbackContext& context) = 0;
        virtual void OnBuildGamepad(const CallbackContext& context) = 0;
    };
    struct ConstructionActions {
        PlayerInput* m_Wrapper;
        InputAction& Build() const { return *m_Wrapper->m_Construction_Build; }
        InputAction& BuildGamepad() const { return *m_Wrapper->m_Construction_BuildGamepad; }
        InputActionMap& Get() const { return *m_Wrapper->m_Construction; }
        void Enable() const;
        void Disable() const;
        bool enabled() const;
        operator InputActionMap&() const { return Get(); }
        // Subscribes every handler of the receiver to the started, performed and canceled callbacks, once.
        void AddCallbacks(IConstructionActions* instance) const;
        void RemoveCallbacks(IConstructionActions* instance) const;
        // Drops every registered receiver, then adds this one (none: just drops them).
        void SetCallbacks(IConstructionActions* instance) const;

    private:
        void UnregisterCallbacks(IConstructionActions* instance) const;
    };
    ConstructionActions Construction() { return ConstructionActions{this}; }

private:
    InputActionMap* FindMap(const char* name);
    // Needs the map first, so each FindMap has to come before the lookups in that map. Searching
    // inside one map is also what keeps the two actions named Drop apart.
    InputAction* FindIn(InputActionMap* map, const char* name);

    std::unique_ptr<engine::input::InputActionAsset> m_asset;
    // Stand-ins for maps and actions the asset lacks, so a damaged asset costs those controls, not the game.
    std::vector<std::unique_ptr<InputActionMap>> m_MissingMaps;
    // The objects sit on the heap behind unique_ptr, so growing the vector moves the owners and
    // not the actions; plain pointers taken earlier stay right.
    std::vector<std::unique_ptr<InputAction>> m_MissingActions;

    // Plain pointer without ownership, into m_asset or m_MissingMaps. Null is just the state
    // before the constructor has resolved it. The ten other maps below follow the same layout.
    InputActionMap* m_Moving = nullptr;
    // Receivers currently registered, not owned. The list is what lets AddCallbacks recognise a
    // receiver it already holds and SetCallbacks find everyone to drop. It belongs to this
    // wrapper, so the same receiver can be registered with another wrapper as well.
    std::vector<IMovingActions*> m_MovingActionsCallbackInterfaces;
    InputAction* m_Moving_Up = nullptr;
    InputAction* m_Moving_Down = nullptr;
    InputAction* m_Moving_Left = nullptr;
    InputAction* m_Moving_Right = nullptr;

    InputActionMap* m_Resources = nullptr;
    std::vector<IResourcesActions*> m_ResourcesActionsCallbackInterfaces;
    InputAction* m_Resources_Take = nullptr;
    InputAction* m_Resources_Drop = nullptr;

    InputActionMap* m_Interaction = nullptr;
    std::vector<IInteractionActions*> m_InteractionActionsCallbackInterfaces;
    InputAction* m_Interaction_Interact = nullptr;
    InputAction* m_Interaction_Quit = nullptr;
    InputAction* m_Interaction_SkipDialog = nullptr;

    InputActionMap* m_Turret = nullptr;
    std::vector<ITurretActions*> m_TurretActionsCallbackInterfaces;
    InputAction* m_Turret_Shoot = nullptr;
    InputAction* m_Turret_SwitchNext = nullptr;
    InputAction* m_Turret_SwitchPrev = nullptr;
    InputAction* m_Turret_SwitchTurretWindow = nullptr;

    InputActionMap* m_Spider = nullptr;
    // Typed by interface, so a receiver that handles several maps appears in several lists and has
    // to be removed from each.
    std::vector<ISpiderActions*> m_SpiderActionsCallbackInterfaces;
    InputAction* m_Spider_Docking = nullptr;
    InputAction* m_Spider_Undocking = nullptr;
    InputAction* m_Spider_PlayerAttaching = nullptr;
    InputAction* m_Spider_PlayerDeattaching = nullptr;
    InputAction* m_Spider_ShopOpening = nullptr;
    InputAction* m_Spider_MovingUp = nullptr;
    InputAction* m_Spider_MovingDown = nullptr;

    InputActionMap* m_BombAbility = nullptr;
    std::vector<IBombAbilityActions*> m_BombAbilityActionsCallbackInterfaces;
    InputAction* m_BombAbility_Drop = nullptr;

    InputActionMap* m_ShopAbilities = nullptr;
    std::vector<IShopAbilitiesActions*> m_ShopAbilitiesActionsCallbackInterfaces;
    InputAction* m_ShopAbilities_RocketAbility = nullptr;
    InputAction* m_ShopAbilities_DashUp = nullptr;
    InputAction* m_ShopAbilities_DashDown = nullptr;
    InputAction* m_ShopAbilities_ShockWave = nullptr;
    InputAction* m_ShopAbilities_Scanner = nullptr;
    InputAction* m_ShopAbilities_TeslaCoil = nullptr;
    InputAction* m_ShopAbilities_DashGamepad = nullptr;

    InputActionMap* m_Targeting = nullptr;
    std::vector<ITargetingActions*> m_TargetingActionsCallbackInterfaces;
    InputAction* m_Targeting_MouseAim = nullptr;
    InputAction* m_Targeting_GamepadAim = nullptr;
    InputAction* m_Targeting_Primary = nullptr;
    InputAction* m_Targeting_Alternative = nullptr;

    InputActionMap* m_Navigation = nullptr;
    std::vector<INavigationActions*> m_NavigationActionsCallbackInterfaces;
    InputAction* m_Navigation_TabNext = nullptr;
    InputAction* m_Navigation_TabPrev = nullptr;
    InputAction* m_Navigation_Cancel = nullptr;
    InputAction* m_Navigation_ConfirmChoice = nullptr;
    InputAction* m_Navigation_ConfirmChoiceAlternative = nullptr;
    InputAction* m_Navigation_Confirm2ndAction = nullptr;
    InputAction* m_Navigation_Confirm3rdAction = nullptr;
    InputAction* m_Navigation_Select = nullptr;
    InputAction* m_Navigation_AlternativeSelect = nullptr;
    InputAction* m_Navigation_SelectDPad = nullptr;
    InputAction* m_Navigation_DPadUp = nullptr;
    InputAction* m_Navigation_DPadDown = nullptr;
    InputAction* m_Navigation_Start = nullptr;
    InputAction* m_Navigation_KeyboardAndMousAnyKey = nullptr;

    InputActionMap* m_RelicAbilities = nullptr;
    std::vector<IRelicAbilitiesActions*> m_RelicAbilitiesActionsCallbackInterfaces;
    InputAction* m_RelicAbilities_HeroDash = nullptr;

    InputActionMap* m_Construction = nullptr;
    // Destroying the wrapper drops this list without deleting the receivers, which stay with their
    // own owners.
    std::vector<IConstructionActions*> m_ConstructionActionsCallbackInterfaces;
    InputAction* m_Construction_Build = nullptr;
    InputAction* m_Construction_BuildGamepad = nullptr;
};

} // namespace durnhold
