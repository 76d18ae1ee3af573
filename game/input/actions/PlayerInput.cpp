/*
 * Gives the game typed access to the controls described in one JSON asset. The asset's text is
 * kept in a store shared by the whole process, and each PlayerInput parses its own action asset
 * from it. The constructor looks up the maps and actions by name and keeps the pointers, putting
 * an inert object of its own wherever the asset has none. For each map a small view type switches
 * that map and binds receiver objects to its actions; the list of receivers lives in the
 * PlayerInput, so views of one wrapper share it.
 */
#include "game/input/actions/PlayerInput.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetRegistry.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputSystem.h"
#include "game/core/log/Log.h"

namespace durnhold {
namespace {
// Holds the asset's text and whether loading has been tried. After a failed read loaded is true
// and text is empty, so loaded alone does not mean that there is any content.
struct AssetTextStore {
    std::string text;
    bool loaded = false;
};

AssetTextStore& Store()
{
    // A function-local static is built on the first call, so the store is ready even if it is
    // needed while other globals are still being initialised.
    static AssetTextStore store;
    return store;
}
} // namespace

// Reads the whole file below contentRoot and replaces what the store held. Calling it before the
// first AssetText() decides which root is used; a later call matters to PlayerInput objects
// constructed after it, because the text is fetched in the constructor.
void PlayerInput::LoadAssetText(const std::filesystem::path& contentRoot)
{
    const std::filesystem::path file = contentRoot / AssetPath;
    // Binary mode keeps the bytes as they are on disk, without line-end translation on Windows.
    std::ifstream in(file, std::ios::binary);
    AssetTextStore& store = Store();
    // Set before the outcome is known: after a failure AssetText() returns the empty text instead
    // of opening the file and logging the error again for each new PlayerInput.
    store.loaded = true;
    if (!in) {
        Log::e(file.string() + ": cannot be read; the game has no controls");
        // A failed reload also drops the text of an earlier successful load.
        store.text.clear();
        return;
    }
    std::ostringstream text;
    // Copies the file's whole buffer at once; an empty file leaves an empty string.
    text << in.rdbuf();
    store.text = text.str();
}

// Loads the text on first need and afterwards just returns it. The reference points at the shared
// store, so its content changes when LoadAssetText() runs again.
const std::string& PlayerInput::AssetText()
{
    if (!Store().loaded) {
        const auto* registry = engine::assets::AssetRegistry::Main();
        // Without a main registry the root is the relative path "content", which is resolved
        // against the process's working directory.
        LoadAssetText(registry ? registry->ContentRoot() : std::filesystem::path("content"));
    }
    return Store().text;
}

// Resolves a map for the constructor and gives a usable pointer in either case. A map found
// belongs to the asset, while a fallback is owned by m_MissingMaps and lives as long as this
// PlayerInput.
PlayerInput::InputActionMap* PlayerInput::FindMap(const char* name)
{
    try {
        // Asking for a throw turns an absent map into the one exception type caught below; an
        // exception of another type passes on to whoever constructs the PlayerInput.
        return m_asset->FindActionMap(name, /*throwIfNotFound*/ true);
    } catch (const engine::input::InputActionNotFound&) {
        Log::e(std::string(AssetPath) + ": map '" + name + "' is missing; its actions do nothing");
        // The null asset marks the map as a fallback, which FindIn() recognises through Asset().
        // Each map is held by unique_ptr, so the address returned stays valid when the vector
        // grows.
        m_MissingMaps.push_back(std::make_unique<InputActionMap>(name, std::string(), nullptr));
        return m_MissingMaps.back().get();
    }
}

// Resolves one action inside one map and falls back to an action owned by m_MissingActions. The
// map must be a result of FindMap(), because it is dereferenced without a test.
PlayerInput::InputAction* PlayerInput::FindIn(InputActionMap* map, const char* name)
{
    // FindMap() has already logged a fallback map, so its actions get their fallbacks without
    // further messages: an absent Spider map gives one error, not one for the map and seven for
    // its actions.
    if (map->Asset()) {
        if (InputAction* action = map->FindAction(name))
            return action;
        Log::e(std::string(AssetPath) + ": map '" + map->Name() + "' has no action '" + name + "'; the action does nothing");
    }
    // The fallback is a real action, so handlers can be added to it and removed from it like on
    // any other. It is created outside m_asset and is given no binding here.
    m_MissingActions.push_back(std::make_unique<InputAction>(name, engine::input::InputActionType::Button));
    return m_MissingActions.back().get();
}

// Parses the asset in the initialiser, since the lookups in the body go through m_asset, and then
// resolves 11 maps and 49 actions. The strings are lookup keys into the JSON: a rename in the
// asset has to be repeated here, or the action becomes a fallback that shows up only in the log.
// The body enables nothing; that is left to Enable() or to the views.
PlayerInput::PlayerInput()
    : m_asset(engine::input::InputActionAsset::FromJson(AssetText(), AssetPath, engine::input::InputSystem::Main()))
{
    // A map is fetched before its actions, because FindIn() searches the pointer that has just
    // been stored.
    m_Moving = FindMap("Moving");
    m_Moving_Up = FindIn(m_Moving, "Up");
    m_Moving_Down = FindIn(m_Moving, "Down");
    m_Moving_Left = FindIn(m_Moving, "Left");
    m_Moving_Right = FindIn(m_Moving, "Right");
    m_Resources = FindMap("Resources");
    m_Resources_Take = FindIn(m_Resources, "Take");
    m_Resources_Drop = FindIn(m_Resources, "Drop");
    m_Interaction = FindMap("Interaction");
    m_Interaction_Interact = FindIn(m_Interaction, "Interact");
    m_Interaction_Quit = FindIn(m_Interaction, "Quit");
    m_Interaction_SkipDialog = FindIn(m_Interaction, "SkipDialog");
    m_Turret = FindMap("Turret");
    m_Turret_Shoot = FindIn(m_Turret, "Shoot");
    // The asset's name contains a space that the member's name cannot have; the string has to
    // follow the asset, not the member.
    m_Turret_SwitchNext = FindIn(m_Turret, "Switch Next");
    m_Turret_SwitchPrev = FindIn(m_Turret, "Switch Prev");
    m_Turret_SwitchTurretWindow = FindIn(m_Turret, "SwitchTurretWindow");
    m_Spider = FindMap("Spider");
    m_Spider_Docking = FindIn(m_Spider, "Docking");
    m_Spider_Undocking = FindIn(m_Spider, "Undocking");
    m_Spider_PlayerAttaching = FindIn(m_Spider, "PlayerAttaching");
    // The spelling belongs to the lookup key, so changing it here alone would no longer match the
    // asset.
    m_Spider_PlayerDeattaching = FindIn(m_Spider, "PlayerDeattaching");
    m_Spider_ShopOpening = FindIn(m_Spider, "ShopOpening");
    m_Spider_MovingUp = FindIn(m_Spider, "MovingUp");
    m_Spider_MovingDown = FindIn(m_Spider, "MovingDown");
    m_BombAbility = FindMap("BombAbility");
    // Resources has a Drop as well. The search is limited to the map passed in, so the two stay
    // separate actions.
    m_BombAbility_Drop = FindIn(m_BombAbility, "Drop");
    m_ShopAbilities = FindMap("ShopAbilities");
    // Names in this map are mixed: Rocket Ability, Dash Up, Dash Down and Dash Gamepad are written
    // with a space, ShockWave, Scanner and TeslaCoil without.
    m_ShopAbilities_RocketAbility = FindIn(m_ShopAbilities, "Rocket Ability");
    m_ShopAbilities_DashUp = FindIn(m_ShopAbilities, "Dash Up");
    m_ShopAbilities_DashDown = FindIn(m_ShopAbilities, "Dash Down");
    m_ShopAbilities_ShockWave = FindIn(m_ShopAbilities, "ShockWave");
    m_ShopAbilities_Scanner = FindIn(m_ShopAbilities, "Scanner");
    m_ShopAbilities_TeslaCoil = FindIn(m_ShopAbilities, "TeslaCoil");
    m_ShopAbilities_DashGamepad = FindIn(m_ShopAbilities, "Dash Gamepad");
    m_Targeting = FindMap("Targeting");
    m_Targeting_MouseAim = FindIn(m_Targeting, "MouseAim");
    m_Targeting_GamepadAim = FindIn(m_Targeting, "GamepadAim");
    m_Targeting_Primary = FindIn(m_Targeting, "Primary");
    m_Targeting_Alternative = FindIn(m_Targeting, "Alternative");
    m_Navigation = FindMap("Navigation");
    m_Navigation_TabNext = FindIn(m_Navigation, "TabNext");
    m_Navigation_TabPrev = FindIn(m_Navigation, "TabPrev");
    m_Navigation_Cancel = FindIn(m_Navigation, "Cancel");
    m_Navigation_ConfirmChoice = FindIn(m_Navigation, "ConfirmChoice");
    m_Navigation_ConfirmChoiceAlternative = FindIn(m_Navigation, "ConfirmChoiceAlternative");
    m_Navigation_Confirm2ndAction = FindIn(m_Navigation, "Confirm2ndAction");
    m_Navigation_Confirm3rdAction = FindIn(m_Navigation, "Confirm3rdAction");
    m_Navigation_Select = FindIn(m_Navigation, "Select");
    m_Navigation_AlternativeSelect = FindIn(m_Navigation, "AlternativeSelect");
    m_Navigation_SelectDPad = FindIn(m_Navigation, "SelectDPad");
    m_Navigation_DPadUp = FindIn(m_Navigation, "DPadUp");
    m_Navigation_DPadDown = FindIn(m_Navigation, "DPadDown");
    m_Navigation_Start = FindIn(m_Navigation, "Start");
    m_Navigation_KeyboardAndMousAnyKey = FindIn(m_Navigation, "KeyboardAndMousAnyKey");
    m_RelicAbilities = FindMap("RelicAbilities");
    m_RelicAbilities_HeroDash = FindIn(m_RelicAbilities, "HeroDash");
    m_Construction = FindMap("Construction");
    m_Construction_Build = FindIn(m_Construction, "Build");
    m_Construction_BuildGamepad = FindIn(m_Construction, "BuildGamepad");
}

// Defined after the includes that complete InputActionMap and InputAction, since destroying the
// unique_ptr lists of fallbacks needs the full types.
PlayerInput::~PlayerInput() = default;

// Switches the asset as a whole, whereas Enable() on a view touches a single map. Fallback maps
// and actions are kept outside m_asset, so this call is not passed to them.
void PlayerInput::Enable() { m_asset->Enable(); }
void PlayerInput::Disable() { m_asset->Disable(); }
// Reports what the asset holds; the fallbacks in m_MissingActions are not added to it.
const std::vector<PlayerInput::InputAction*>& PlayerInput::Actions() const { return m_asset->Actions(); }
bool PlayerInput::Contains(const InputAction& action) const { return m_asset->Contains(action); }

// Asks the asset itself, not the pointers cached by the constructor. A failed lookup is left to
// the asset according to throwIfNotFound and creates no fallback, unlike FindIn(). A bare name can
// be ambiguous: Drop, for one, is looked up in two maps above.
PlayerInput::InputAction* PlayerInput::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const
{
    return m_asset->FindAction(actionNameOrId, throwIfNotFound);
}

// Moving
void PlayerInput::MovingActions::Enable() const { Get().Enable(); }
// Leaves the registered receivers in place, so enabling the map again later needs no new
// AddCallbacks().
void PlayerInput::MovingActions::Disable() const { Get().Disable(); }
bool PlayerInput::MovingActions::enabled() const { return Get().Enabled(); }

// Binds a receiver to the map's four actions in three phases each, 12 handlers in all. The pointer
// is kept but not owned: the receiver has to be taken out again before it is destroyed, or the
// actions would call into a dead object. Registering does not enable the map.
void PlayerInput::MovingActions::AddCallbacks(IMovingActions* instance) const
{
    // The method can be const although the list changes, because the list belongs to the
    // PlayerInput behind m_Wrapper and not to the view.
    auto& list = m_Wrapper->m_MovingActionsCallbackInterfaces;
    // Null is ignored, and so is a receiver that is already listed; binding it a second time could
    // run its handlers twice for one input.
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end())
        return;
    list.push_back(instance);
    // The three phases lead to the same method: OnUp is called when the input starts, when it is
    // performed and when it is canceled. A receiver that cares about the phase has to tell them
    // apart itself.
    Up().Started.Add(instance, &IMovingActions::OnUp);
    Up().Performed.Add(instance, &IMovingActions::OnUp);
    Up().Canceled.Add(instance, &IMovingActions::OnUp);
    Down().Started.Add(instance, &IMovingActions::OnDown);
    Down().Performed.Add(instance, &IMovingActions::OnDown);
    Down().Canceled.Add(instance, &IMovingActions::OnDown);
    Left().Started.Add(instance, &IMovingActions::OnLeft);
    Left().Performed.Add(instance, &IMovingActions::OnLeft);
    Left().Canceled.Add(instance, &IMovingActions::OnLeft);
    Right().Started.Add(instance, &IMovingActions::OnRight);
    Right().Performed.Add(instance, &IMovingActions::OnRight);
    Right().Canceled.Add(instance, &IMovingActions::OnRight);
}

// The mirror image of AddCallbacks(): each Add there needs a Remove here with the same phase,
// receiver and method, or a handler stays behind. The list is not touched, since RemoveCallbacks()
// and SetCallbacks() each update it in their own way.
void PlayerInput::MovingActions::UnregisterCallbacks(IMovingActions* instance) const
{
    Up().Started.Remove(instance, &IMovingActions::OnUp);
    Up().Performed.Remove(instance, &IMovingActions::OnUp);
    Up().Canceled.Remove(instance, &IMovingActions::OnUp);
    Down().Started.Remove(instance, &IMovingActions::OnDown);
    Down().Performed.Remove(instance, &IMovingActions::OnDown);
    Down().Canceled.Remove(instance, &IMovingActions::OnDown);
    Left().Started.Remove(instance, &IMovingActions::OnLeft);
    Left().Performed.Remove(instance, &IMovingActions::OnLeft);
    Left().Canceled.Remove(instance, &IMovingActions::OnLeft);
    Right().Started.Remove(instance, &IMovingActions::OnRight);
    Right().Performed.Remove(instance, &IMovingActions::OnRight);
    Right().Canceled.Remove(instance, &IMovingActions::OnRight);
}

// Takes back one AddCallbacks(). A receiver that is not listed is ignored, and so is null, which
// AddCallbacks() never stores.
void PlayerInput::MovingActions::RemoveCallbacks(IMovingActions* instance) const
{
    auto& list = m_Wrapper->m_MovingActionsCallbackInterfaces;
    const auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end())
        return;
    // This invalidates the iterator, but the unbinding that follows works from the instance
    // pointer and no longer needs it.
    list.erase(it);
    UnregisterCallbacks(instance);
}

// Makes instance the only receiver of this map. Passing null unbinds everyone and registers
// nobody, because AddCallbacks() returns at once for null.
void PlayerInput::MovingActions::SetCallbacks(IMovingActions* instance) const
{
    auto& list = m_Wrapper->m_MovingActionsCallbackInterfaces;
    // UnregisterCallbacks() does not change the list, so the loop can walk it without its
    // iterators being invalidated.
    for (IMovingActions* registered : list)
        UnregisterCallbacks(registered);
    // Has to come before AddCallbacks(): if instance was registered before, its old entry would
    // make AddCallbacks() return early and leave it without handlers.
    list.clear();
    AddCallbacks(instance);
}

// Resources
void PlayerInput::ResourcesActions::Enable() const { Get().Enable(); }
void PlayerInput::ResourcesActions::Disable() const { Get().Disable(); }
bool PlayerInput::ResourcesActions::enabled() const { return Get().Enabled(); }

// Two actions in three phases give six handlers. Each map has its own interface and its own list,
// so one object can be registered here and for other maps at the same time, and has to be removed
// from each of them separately.
void PlayerInput::ResourcesActions::AddCallbacks(IResourcesActions* instance) const
{
    auto& list = m_Wrapper->m_ResourcesActionsCallbackInterfaces;
    // The search compares addresses, so two objects of the same class count as two receivers and
    // both get bound.
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end())
        return;
    list.push_back(instance);
    // An input that starts, is performed and then ends in a cancel reaches OnTake three times, so
    // a receiver that wants one action per press has to react to one phase only.
    Take().Started.Add(instance, &IResourcesActions::OnTake);
    Take().Performed.Add(instance, &IResourcesActions::OnTake);
    Take().Canceled.Add(instance, &IResourcesActions::OnTake);
    Drop().Started.Add(instance, &IResourcesActions::OnDrop);
    Drop().Performed.Add(instance, &IResourcesActions::OnDrop);
    Drop().Canceled.Add(instance, &IResourcesActions::OnDrop);
}

// Concerns the given receiver alone; others registered for Take and Drop keep their handlers.
void PlayerInput::ResourcesActions::UnregisterCallbacks(IResourcesActions* instance) const
{
    Take().Started.Remove(instance, &IResourcesActions::OnTake);
    Take().Performed.Remove(instance, &IResourcesActions::OnTake);
    Take().Canceled.Remove(instance, &IResourcesActions::OnTake);
    Drop().Started.Remove(instance, &IResourcesActions::OnDrop);
    Drop().Performed.Remove(instance, &IResourcesActions::OnDrop);
    Drop().Canceled.Remove(instance, &IResourcesActions::OnDrop);
}

// With A and B listed, removing A leaves B with its six handlers, and removing A a second time
// finds no entry and returns.
void PlayerInput::ResourcesActions::RemoveCallbacks(IResourcesActions* instance) const
{
    auto& list = m_Wrapper->m_ResourcesActionsCallbackInterfaces;
    const auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end())
        return;
    list.erase(it);
    UnregisterCallbacks(instance);
}

// With A and B listed, SetCallbacks(B) unbinds both, empties the list and binds B afresh, which
// ends with one entry and six handlers.
void PlayerInput::ResourcesActions::SetCallbacks(IResourcesActions* instance) const
{
    auto& list = m_Wrapper->m_ResourcesActionsCallbackInterfaces;
    for (IResourcesActions* registered : list)
        UnregisterCallbacks(registered);
    list.clear();
    AddCallbacks(instance);
}

// Interaction
void PlayerInput::InteractionActions::Enable() const { Get().Enable(); }
// Acts on the Interaction map only, so other maps, such as Moving, keep the state they have.
void PlayerInput::InteractionActions::Disable() const { Get().Disable(); }
bool PlayerInput::InteractionActions::enabled() const { return Get().Enabled(); }

// Registration is for the whole map: a receiver gets Interact, Quit and SkipDialog, nine handlers
// together, and cannot choose among them here. A method it has no use for can simply do nothing.
void PlayerInput::InteractionActions::AddCallbacks(IInteractionActions* instance) const
{
    auto& list = m_Wrapper->m_InteractionActionsCallbackInterfaces;
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end())
        return;
    // The entry is what lets RemoveCallbacks() and SetCallbacks() find the receiver later;
    // handlers bound without it would be left alone by both.
    list.push_back(instance);
    Interact().Started.Add(instance, &IInteractionActions::OnInteract);
    Interact().Performed.Add(instance, &IInteractionActions::OnInteract);
    Interact().Canceled.Add(instance, &IInteractionActions::OnInteract);
    Quit().Started.Add(instance, &IInteractionActions::OnQuit);
    Quit().Performed.Add(instance, &IInteractionActions::OnQuit);
    Quit().Canceled.Add(instance, &IInteractionActions::OnQuit);
    SkipDialog().Started.Add(instance, &IInteractionActions::OnSkipDialog);
    SkipDialog().Performed.Add(instance, &IInteractionActions::OnSkipDialog);
    SkipDialog().Canceled.Add(instance, &IInteractionActions::OnSkipDialog);
}

// An action added to this map needs its three removals here, next to three additions in
// AddCallbacks() and a lookup in the constructor.
void PlayerInput::InteractionActions::UnregisterCallbacks(IInteractionActions* instance) const
{
    Interact().Started.Remove(instance, &IInteractionActions::OnInteract);
    Interact().Performed.Remove(instance, &IInteractionActions::OnInteract);
    Interact().Canceled.Remove(instance, &IInteractionActions::OnInteract);
    Quit().Started.Remove(instance, &IInteractionActions::OnQuit);
    Quit().Performed.Remove(instance, &IInteractionActions::OnQuit);
    Quit().Canceled.Remove(instance, &IInteractionActions::OnQuit);
    SkipDialog().Started.Remove(instance, &IInteractionActions::OnSkipDialog);
    SkipDialog().Performed.Remove(instance, &IInteractionActions::OnSkipDialog);
    SkipDialog().Canceled.Remove(instance, &IInteractionActions::OnSkipDialog);
}

// Has to be called while the receiver still exists. The list holds plain pointers, and nothing
// here notices when a receiver goes away.
void PlayerInput::InteractionActions::RemoveCallbacks(IInteractionActions* instance) const
{
    auto& list = m_Wrapper->m_InteractionActionsCallbackInterfaces;
    const auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end())
        return;
    list.erase(it);
    UnregisterCallbacks(instance);
}

// Also throws out receivers that other code registered, so code that shares the map with others
// needs AddCallbacks() and RemoveCallbacks() instead.
void PlayerInput::InteractionActions::SetCallbacks(IInteractionActions* instance) const
{
    auto& list = m_Wrapper->m_InteractionActionsCallbackInterfaces;
    for (IInteractionActions* registered : list)
        UnregisterCallbacks(registered);
    list.clear();
    AddCallbacks(instance);
}

// Turret
void PlayerInput::TurretActions::Enable() const { Get().Enable(); }
// Goes to the map and not to its single actions, so Shoot, the two switches and SwitchTurretWindow
// are turned off together.
void PlayerInput::TurretActions::Disable() const { Get().Disable(); }
bool PlayerInput::TurretActions::enabled() const { return Get().Enabled(); }

// Binds four actions, 12 handlers. No action needs a special case if the asset lacks it, since the
// constructor has put a fallback in its place that takes handlers too.
void PlayerInput::TurretActions::AddCallbacks(ITurretActions* instance) const
{
    auto& list = m_Wrapper->m_TurretActionsCallbackInterfaces;
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end())
        return;
    list.push_back(instance);
    Shoot().Started.Add(instance, &ITurretActions::OnShoot);
    Shoot().Performed.Add(instance, &ITurretActions::OnShoot);
    Shoot().Canceled.Add(instance, &ITurretActions::OnShoot);
    // Next and previous are separate actions with separate methods, so the receiver learns the
    // direction from the method that is called.
    SwitchNext().Started.Add(instance, &ITurretActions::OnSwitchNext);
    SwitchNext().Performed.Add(instance, &ITurretActions::OnSwitchNext);
    SwitchNext().Canceled.Add(instance, &ITurretActions::OnSwitchNext);
    SwitchPrev().Started.Add(instance, &ITurretActions::OnSwitchPrev);
    SwitchPrev().Performed.Add(instance, &ITurretActions::OnSwitchPrev);
    SwitchPrev().Canceled.Add(instance, &ITurretActions::OnSwitchPrev);
    SwitchTurretWindow().Started.Add(instance, &ITurretActions::OnSwitchTurretWindow);
    SwitchTurretWindow().Performed.Add(instance, &ITurretActions::OnSwitchTurretWindow);
    SwitchTurretWindow().Canceled.Add(instance, &ITurretActions::OnSwitchTurretWindow);
}

// Takes off the 12 handlers one by one. A method left out here would still be called after
// RemoveCallbacks() had dropped the receiver from the list.
void PlayerInput::TurretActions::UnregisterCallbacks(ITurretActions* instance) const
{
    Shoot().Started.Remove(instance, &ITurretActions::OnShoot);
    Shoot().Performed.Remove(instance, &ITurretActions::OnShoot);
    Shoot().Canceled.Remove(instance, &ITurretActions::OnShoot);
    SwitchNext().Started.Remove(instance, &ITurretActions::OnSwitchNext);
    SwitchNext().Performed.Remove(instance, &ITurretActions::OnSwitchNext);
    SwitchNext().Canceled.Remove(instance, &ITurretActions::OnSwitchNext);
    SwitchPrev().Started.Remove(instance, &ITurretActions::OnSwitchPrev);
    SwitchPrev().Performed.Remove(instance, &ITurretActions::OnSwitchPrev);
    SwitchPrev().Canceled.Remove(instance, &ITurretActions::OnSwitchPrev);
    SwitchTurretWindow().Started.Remove(instance, &ITurretActions::OnSwitchTurretWindow);
    SwitchTurretWindow().Performed.Remove(instance, &ITurretActions::OnSwitchTurretWindow);
    SwitchTurretWindow().Canceled.Remove(instance, &ITurretActions::OnSwitchTurretWindow);
}

// The early return also covers a receiver that an earlier SetCallbacks() has already displaced, so
// its owner can still call this when it shuts down.
void PlayerInput::TurretActions::RemoveCallbacks(ITurretActions* instance) const
{
    auto& list = m_Wrapper->m_TurretActionsCallbackInterfaces;
    const auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end())
        return;
    list.erase(it);
    UnregisterCallbacks(instance);
}

// Afterwards the list holds one entry, or none when instance is null. The enabled state of the map
// is not changed by the swap.
void PlayerInput::TurretActions::SetCallbacks(ITurretActions* instance) const
{
    auto& list = m_Wrapper->m_TurretActionsCallbackInterfaces;
    for (ITurretActions* registered : list)
        UnregisterCallbacks(registered);
    list.clear();
    AddCallbacks(instance);
}

// Spider
void PlayerInput::SpiderActions::Enable() const { Get().Enable(); }
void PlayerInput::SpiderActions::Disable() const { Get().Disable(); }
bool PlayerInput::SpiderActions::enabled() const { return Get().Enabled(); }

// Seven actions in three phases make 21 handlers. Docking and Undocking are distinct actions, as
// are PlayerAttaching and PlayerDeattaching; nothing here checks which one of a pair fits the
// current situation, so that decision is up to the receiver.
void PlayerInput::SpiderActions::AddCallbacks(ISpiderActions* instance) const
{
    auto& list = m_Wrapper->m_SpiderActionsCallbackInterfaces;
    // The null test comes first and short-circuits, so the list is searched only for a real
    // receiver.
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end())
        return;
    list.push_back(instance);
    Docking().Started.Add(instance, &ISpiderActions::OnDocking);
    Docking().Performed.Add(instance, &ISpiderActions::OnDocking);
    Docking().Canceled.Add(instance, &ISpiderActions::OnDocking);
    Undocking().Started.Add(instance, &ISpiderActions::OnUndocking);
    Undocking().Performed.Add(instance, &ISpiderActions::OnUndocking);
    Undocking().Canceled.Add(instance, &ISpiderActions::OnUndocking);
    PlayerAttaching().Started.Add(instance, &ISpiderActions::OnPlayerAttaching);
    PlayerAttaching().Performed.Add(instance, &ISpiderActions::OnPlayerAttaching);
    PlayerAttaching().Canceled.Add(instance, &ISpiderActions::OnPlayerAttaching);
    PlayerDeattaching().Started.Add(instance, &ISpiderActions::OnPlayerDeattaching);
    PlayerDeattaching().Performed.Add(instance, &ISpiderActions::OnPlayerDeattaching);
    PlayerDeattaching().Canceled.Add(instance, &ISpiderActions::OnPlayerDeattaching);
    ShopOpening().Started.Add(instance, &ISpiderActions::OnShopOpening);
    ShopOpening().Performed.Add(instance, &ISpiderActions::OnShopOpening);
    ShopOpening().Canceled.Add(instance, &ISpiderActions::OnShopOpening);
    // Binding the canceled phase as well tells the receiver when the input ends, which it needs if
    // movement is to last only while the input is held.
    MovingUp().Started.Add(instance, &ISpiderActions::OnMovingUp);
    MovingUp().Performed.Add(instance, &ISpiderActions::OnMovingUp);
    MovingUp().Canceled.Add(instance, &ISpiderActions::OnMovingUp);
    MovingDown().Started.Add(instance, &ISpiderActions::OnMovingDown);
    MovingDown().Performed.Add(instance, &ISpiderActions::OnMovingDown);
    MovingDown().Canceled.Add(instance, &ISpiderActions::OnMovingDown);
}

// Works through the same seven actions in the same order as AddCallbacks(), which makes it easy to
// compare the two when an action is added or dropped.
void PlayerInput::SpiderActions::UnregisterCallbacks(ISpiderActions* instance) const
{
    Docking().Started.Remove(instance, &ISpiderActions::OnDocking);
    Docking().Performed.Remove(instance, &ISpiderActions::OnDocking);
    Docking().Canceled.Remove(instance, &ISpiderActions::OnDocking);
    Undocking().Started.Remove(instance, &ISpiderActions::OnUndocking);
    Undocking().Performed.Remove(instance, &ISpiderActions::OnUndocking);
    Undocking().Canceled.Remove(instance, &ISpiderActions::OnUndocking);
    PlayerAttaching().Started.Remove(instance, &ISpiderActions::OnPlayerAttaching);
    PlayerAttaching().Performed.Remove(instance, &ISpiderActions::OnPlayerAttaching);
    PlayerAttaching().Canceled.Remove(instance, &ISpiderActions::OnPlayerAttaching);
    PlayerDeattaching().Started.Remove(instance, &ISpiderActions::OnPlayerDeattaching);
    PlayerDeattaching().Performed.Remove(instance, &ISpiderActions::OnPlayerDeattaching);
    PlayerDeattaching().Canceled.Remove(instance, &ISpiderActions::OnPlayerDeattaching);
    ShopOpening().Started.Remove(instance, &ISpiderActions::OnShopOpening);
    ShopOpening().Performed.Remove(instance, &ISpiderActions::OnShopOpening);
    ShopOpening().Canceled.Remove(instance, &ISpiderActions::OnShopOpening);
    MovingUp().Started.Remove(instance, &ISpiderActions::OnMovingUp);
    MovingUp().Performed.Remove(instance, &ISpiderActions::OnMovingUp);
    MovingUp().Canceled.Remove(instance, &ISpiderActions::OnMovingUp);
    MovingDown().Started.Remove(instance, &ISpiderActions::OnMovingDown);
    MovingDown().Performed.Remove(instance, &ISpiderActions::OnMovingDown);
    MovingDown().Canceled.Remove(instance, &ISpiderActions::OnMovingDown);
}

// Looks in the Spider list only; an object that is also registered for Turret, for instance, stays
// registered there.
void PlayerInput::SpiderActions::RemoveCallbacks(ISpiderActions* instance) const
{
    auto& list = m_Wrapper->m_SpiderActionsCallbackInterfaces;
    const auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end())
        return;
    list.erase(it);
    UnregisterCallbacks(instance);
}

// Existing receivers lose their handlers before the new one gets any, so at no point are the old
// and the new receiver both bound by this call.
void PlayerInput::SpiderActions::SetCallbacks(ISpiderActions* instance) const
{
    auto& list = m_Wrapper->m_SpiderActionsCallbackInterfaces;
    for (ISpiderActions* registered : list)
        UnregisterCallbacks(registered);
    list.clear();
    AddCallbacks(instance);
}

// BombAbility
void PlayerInput::BombAbilityActions::Enable() const { Get().Enable(); }
void PlayerInput::BombAbilityActions::Disable() const { Get().Disable(); }
bool PlayerInput::BombAbilityActions::enabled() const { return Get().Enabled(); }

// The map has a single action, so a receiver gets three handlers. This Drop is not the one of the
// Resources view, although both interfaces name their method OnDrop: a class that derives from
// both and writes one matching override answers both actions with it.
void PlayerInput::BombAbilityActions::AddCallbacks(IBombAbilityActions* instance) const
{
    auto& list = m_Wrapper->m_BombAbilityActionsCallbackInterfaces;
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end())
        return;
    list.push_back(instance);
    Drop().Started.Add(instance, &IBombAbilityActions::OnDrop);
    Drop().Performed.Add(instance, &IBombAbilityActions::OnDrop);
    Drop().Canceled.Add(instance, &IBombAbilityActions::OnDrop);
}

// Removes the handlers from the bomb's Drop only; a receiver's handlers on the Resources Drop are
// unaffected.
void PlayerInput::BombAbilityActions::UnregisterCallbacks(IBombAbilityActions* instance) const
{
    Drop().Started.Remove(instance, &IBombAbilityActions::OnDrop);
    Drop().Performed.Remove(instance, &IBombAbilityActions::OnDrop);
    Drop().Canceled.Remove(instance, &IBombAbilityActions::OnDrop);
}

// The list is searched before anything is unbound, so a stranger to this map costs a lookup and
// changes nothing.
void PlayerInput::BombAbilityActions::RemoveCallbacks(IBombAbilityActions* instance) const
{
    auto& list = m_Wrapper->m_BombAbilityActionsCallbackInterfaces;
    const auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end())
        return;
    list.erase(it);
    UnregisterCallbacks(instance);
}

// Setting the receiver that is already registered is harmless: it is unbound, its entry cleared
// and then bound again, ending with three handlers as before.
void PlayerInput::BombAbilityActions::SetCallbacks(IBombAbilityActions* instance) const
{
    auto& list = m_Wrapper->m_BombAbilityActionsCallbackInterfaces;
    for (IBombAbilityActions* registered : list)
        UnregisterCallbacks(registered);
    list.clear();
    AddCallbacks(instance);
}

// ShopAbilities
void PlayerInput::ShopAbilitiesActions::Enable() const { Get().Enable(); }
// Switches off the seven shop abilities together; a single one cannot be turned off through this
// view's map.
void PlayerInput::ShopAbilitiesActions::Disable() const { Get().Disable(); }
bool PlayerInput::ShopAbilitiesActions::enabled() const { return Get().Enabled(); }

// Registers seven actions, 21 handlers. The list entry is made once per receiver and not once per
// action, so one RemoveCallbacks() is enough to undo it all.
void PlayerInput::ShopAbilitiesActions::AddCallbacks(IShopAbilitiesActions* instance) const
{
    auto& list = m_Wrapper->m_ShopAbilitiesActionsCallbackInterfaces;
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end())
        return;
    list.push_back(instance);
    RocketAbility().Started.Add(instance, &IShopAbilitiesActions::OnRocketAbility);
    RocketAbility().Performed.Add(instance, &IShopAbilitiesActions::OnRocketAbility);
    RocketAbility().Canceled.Add(instance, &IShopAbilitiesActions::OnRocketAbility);
    // DashUp, DashDown and DashGamepad are three actions with a method each. A receiver that
    // regards them as one dash has to bring them together itself.
    DashUp().Started.Add(instance, &IShopAbilitiesActions::OnDashUp);
    DashUp().Performed.Add(instance, &IShopAbilitiesActions::OnDashUp);
    DashUp().Canceled.Add(instance, &IShopAbilitiesActions::OnDashUp);
    DashDown().Started.Add(instance, &IShopAbilitiesActions::OnDashDown);
    DashDown().Performed.Add(instance, &IShopAbilitiesActions::OnDashDown);
    DashDown().Canceled.Add(instance, &IShopAbilitiesActions::OnDashDown);
    ShockWave().Started.Add(instance, &IShopAbilitiesActions::OnShockWave);
    ShockWave().Performed.Add(instance, &IShopAbilitiesActions::OnShockWave);
    ShockWave().Canceled.Add(instance, &IShopAbilitiesActions::OnShockWave);
    Scanner().Started.Add(instance, &IShopAbilitiesActions::OnScanner);
    Scanner().Performed.Add(instance, &IShopAbilitiesActions::OnScanner);
    Scanner().Canceled.Add(instance, &IShopAbilitiesActions::OnScanner);
    TeslaCoil().Started.Add(instance, &IShopAbilitiesActions::OnTeslaCoil);
    TeslaCoil().Performed.Add(instance, &IShopAbilitiesActions::OnTeslaCoil);
    TeslaCoil().Canceled.Add(instance, &IShopAbilitiesActions::OnTeslaCoil);
    DashGamepad().Started.Add(instance, &IShopAbilitiesActions::OnDashGamepad);
    DashGamepad().Performed.Add(instance, &IShopAbilitiesActions::OnDashGamepad);
    DashGamepad().Canceled.Add(instance, &IShopAbilitiesActions::OnDashGamepad);
}

// The receiver is passed on as it is, and the list is not consulted, so it is the callers that
// make sure the receiver was really registered.
void PlayerInput::ShopAbilitiesActions::UnregisterCallbacks(IShopAbilitiesActions* instance) const
{
    RocketAbility().Started.Remove(instance, &IShopAbilitiesActions::OnRocketAbility);
    RocketAbility().Performed.Remove(instance, &IShopAbilitiesActions::OnRocketAbility);
    RocketAbility().Canceled.Remove(instance, &IShopAbilitiesActions::OnRocketAbility);
    DashUp().Started.Remove(instance, &IShopAbilitiesActions::OnDashUp);
    DashUp().Performed.Remove(instance, &IShopAbilitiesActions::OnDashUp);
    DashUp().Canceled.Remove(instance, &IShopAbilitiesActions::OnDashUp);
    DashDown().Started.Remove(instance, &IShopAbilitiesActions::OnDashDown);
    DashDown().Performed.Remove(instance, &IShopAbilitiesActions::OnDashDown);
    DashDown().Canceled.Remove(instance, &IShopAbilitiesActions::OnDashDown);
    ShockWave().Started.Remove(instance, &IShopAbilitiesActions::OnShockWave);
    ShockWave().Performed.Remove(instance, &IShopAbilitiesActions::OnShockWave);
    ShockWave().Canceled.Remove(instance, &IShopAbilitiesActions::OnShockWave);
    Scanner().Started.Remove(instance, &IShopAbilitiesActions::OnScanner);
    Scanner().Performed.Remove(instance, &IShopAbilitiesActions::OnScanner);
    Scanner().Canceled.Remove(instance, &IShopAbilitiesActions::OnScanner);
    TeslaCoil().Started.Remove(instance, &IShopAbilitiesActions::OnTeslaCoil);
    TeslaCoil().Performed.Remove(instance, &IShopAbilitiesActions::OnTeslaCoil);
    TeslaCoil().Canceled.Remove(instance, &IShopAbilitiesActions::OnTeslaCoil);
    DashGamepad().Started.Remove(instance, &IShopAbilitiesActions::OnDashGamepad);
    DashGamepad().Performed.Remove(instance, &IShopAbilitiesActions::OnDashGamepad);
    DashGamepad().Canceled.Remove(instance, &IShopAbilitiesActions::OnDashGamepad);
}

// Needs the same pointer that was given to AddCallbacks(), as the entry is found by address.
void PlayerInput::ShopAbilitiesActions::RemoveCallbacks(IShopAbilitiesActions* instance) const
{
    auto& list = m_Wrapper->m_ShopAbilitiesActionsCallbackInterfaces;
    const auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end())
        return;
    list.erase(it);
    UnregisterCallbacks(instance);
}

// If A, B and C are registered and D is set, 63 handlers are taken off, 21 for each of the three,
// and 21 are added for D.
void PlayerInput::ShopAbilitiesActions::SetCallbacks(IShopAbilitiesActions* instance) const
{
    auto& list = m_Wrapper->m_ShopAbilitiesActionsCallbackInterfaces;
    for (IShopAbilitiesActions* registered : list)
        UnregisterCallbacks(registered);
    list.clear();
    AddCallbacks(instance);
}

// Targeting
void PlayerInput::TargetingActions::Enable() const { Get().Enable(); }
void PlayerInput::TargetingActions::Disable() const { Get().Disable(); }
bool PlayerInput::TargetingActions::enabled() const { return Get().Enabled(); }

// Binds both ways of aiming and both triggers, 12 handlers. Whether a mouse or a gamepad is in use
// is not examined here, so a receiver has to be ready for calls from either.
void PlayerInput::TargetingActions::AddCallbacks(ITargetingActions* instance) const
{
    auto& list = m_Wrapper->m_TargetingActionsCallbackInterfaces;
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end())
        return;
    list.push_back(instance);
    // Mouse and gamepad aim arrive through different methods, so the receiver can tell the source
    // by the method and treat the two values differently.
    MouseAim().Started.Add(instance, &ITargetingActions::OnMouseAim);
    MouseAim().Performed.Add(instance, &ITargetingActions::OnMouseAim);
    MouseAim().Canceled.Add(instance, &ITargetingActions::OnMouseAim);
    GamepadAim().Started.Add(instance, &ITargetingActions::OnGamepadAim);
    GamepadAim().Performed.Add(instance, &ITargetingActions::OnGamepadAim);
    GamepadAim().Canceled.Add(instance, &ITargetingActions::OnGamepadAim);
    Primary().Started.Add(instance, &ITargetingActions::OnPrimary);
    Primary().Performed.Add(instance, &ITargetingActions::OnPrimary);
    Primary().Canceled.Add(instance, &ITargetingActions::OnPrimary);
    Alternative().Started.Add(instance, &ITargetingActions::OnAlternative);
    Alternative().Performed.Add(instance, &ITargetingActions::OnAlternative);
    Alternative().Canceled.Add(instance, &ITargetingActions::OnAlternative);
}

// The method pointers have to be the ones used for adding: removing OnPrimary from Alternative,
// for example, would leave OnAlternative bound.
void PlayerInput::TargetingActions::UnregisterCallbacks(ITargetingActions* instance) const
{
    MouseAim().Started.Remove(instance, &ITargetingActions::OnMouseAim);
    MouseAim().Performed.Remove(instance, &ITargetingActions::OnMouseAim);
    MouseAim().Canceled.Remove(instance, &ITargetingActions::OnMouseAim);
    GamepadAim().Started.Remove(instance, &ITargetingActions::OnGamepadAim);
    GamepadAim().Performed.Remove(instance, &ITargetingActions::OnGamepadAim);
    GamepadAim().Canceled.Remove(instance, &ITargetingActions::OnGamepadAim);
    Primary().Started.Remove(instance, &ITargetingActions::OnPrimary);
    Primary().Performed.Remove(instance, &ITargetingActions::OnPrimary);
    Primary().Canceled.Remove(instance, &ITargetingActions::OnPrimary);
    Alternative().Started.Remove(instance, &ITargetingActions::OnAlternative);
    Alternative().Performed.Remove(instance, &ITargetingActions::OnAlternative);
    Alternative().Canceled.Remove(instance, &ITargetingActions::OnAlternative);
}

// Entries behind the removed one move up, so the remaining receivers keep their order in the list.
void PlayerInput::TargetingActions::RemoveCallbacks(ITargetingActions* instance) const
{
    auto& list = m_Wrapper->m_TargetingActionsCallbackInterfaces;
    const auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end())
        return;
    list.erase(it);
    UnregisterCallbacks(instance);
}

// The list is emptied in one step after the loop and not entry by entry, which would disturb the
// walk.
void PlayerInput::TargetingActions::SetCallbacks(ITargetingActions* instance) const
{
    auto& list = m_Wrapper->m_TargetingActionsCallbackInterfaces;
    for (ITargetingActions* registered : list)
        UnregisterCallbacks(registered);
    list.clear();
    AddCallbacks(instance);
}

// Navigation
void PlayerInput::NavigationActions::Enable() const { Get().Enable(); }
// Has no effect on Interaction or the gameplay maps, so changing from menus to play means
// switching each map concerned.
void PlayerInput::NavigationActions::Disable() const { Get().Disable(); }
bool PlayerInput::NavigationActions::enabled() const { return Get().Enabled(); }

// The largest map: 14 actions in three phases make 42 handlers. Each action has its own method,
// and alternatives are not merged: ConfirmChoice and ConfirmChoiceAlternative call different
// methods, as do Select, AlternativeSelect and SelectDPad.
void PlayerInput::NavigationActions::AddCallbacks(INavigationActions* instance) const
{
    auto& list = m_Wrapper->m_NavigationActionsCallbackInterfaces;
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end())
        return;
    list.push_back(instance);
    TabNext().Started.Add(instance, &INavigationActions::OnTabNext);
    TabNext().Performed.Add(instance, &INavigationActions::OnTabNext);
    TabNext().Canceled.Add(instance, &INavigationActions::OnTabNext);
    TabPrev().Started.Add(instance, &INavigationActions::OnTabPrev);
    TabPrev().Performed.Add(instance, &INavigationActions::OnTabPrev);
    TabPrev().Canceled.Add(instance, &INavigationActions::OnTabPrev);
    // Cancel is the action and Canceled a phase of it. OnCancel therefore runs as the input begins
    // and again in its Canceled phase, so a receiver that closes a window on each call would close
    // more than one.
    Cancel().Started.Add(instance, &INavigationActions::OnCancel);
    Cancel().Performed.Add(instance, &INavigationActions::OnCancel);
    Cancel().Canceled.Add(instance, &INavigationActions::OnCancel);
    ConfirmChoice().Started.Add(instance, &INavigationActions::OnConfirmChoice);
    ConfirmChoice().Performed.Add(instance, &INavigationActions::OnConfirmChoice);
    ConfirmChoice().Canceled.Add(instance, &INavigationActions::OnConfirmChoice);
    ConfirmChoiceAlternative().Started.Add(instance, &INavigationActions::OnConfirmChoiceAlternative);
    ConfirmChoiceAlternative().Performed.Add(instance, &INavigationActions::OnConfirmChoiceAlternative);
    ConfirmChoiceAlternative().Canceled.Add(instance, &INavigationActions::OnConfirmChoiceAlternative);
    Confirm2ndAction().Started.Add(instance, &INavigationActions::OnConfirm2ndAction);
    Confirm2ndAction().Performed.Add(instance, &INavigationActions::OnConfirm2ndAction);
    Confirm2ndAction().Canceled.Add(instance, &INavigationActions::OnConfirm2ndAction);
    Confirm3rdAction().Started.Add(instance, &INavigationActions::OnConfirm3rdAction);
    Confirm3rdAction().Performed.Add(instance, &INavigationActions::OnConfirm3rdAction);
    Confirm3rdAction().Canceled.Add(instance, &INavigationActions::OnConfirm3rdAction);
    Select().Started.Add(instance, &INavigationActions::OnSelect);
    Select().Performed.Add(instance, &INavigationActions::OnSelect);
    Select().Canceled.Add(instance, &INavigationActions::OnSelect);
    AlternativeSelect().Started.Add(instance, &INavigationActions::OnAlternativeSelect);
    AlternativeSelect().Performed.Add(instance, &INavigationActions::OnAlternativeSelect);
    AlternativeSelect().Canceled.Add(instance, &INavigationActions::OnAlternativeSelect);
    SelectDPad().Started.Add(instance, &INavigationActions::OnSelectDPad);
    SelectDPad().Performed.Add(instance, &INavigationActions::OnSelectDPad);
    SelectDPad().Canceled.Add(instance, &INavigationActions::OnSelectDPad);
    DPadUp().Started.Add(instance, &INavigationActions::OnDPadUp);
    DPadUp().Performed.Add(instance, &INavigationActions::OnDPadUp);
    DPadUp().Canceled.Add(instance, &INavigationActions::OnDPadUp);
    DPadDown().Started.Add(instance, &INavigationActions::OnDPadDown);
    DPadDown().Performed.Add(instance, &INavigationActions::OnDPadDown);
    DPadDown().Canceled.Add(instance, &INavigationActions::OnDPadDown);
    // Likewise Start is the action's name and Started its first phase; OnStart also hears the
    // other two.
    Start().Started.Add(instance, &INavigationActions::OnStart);
    Start().Performed.Add(instance, &INavigationActions::OnStart);
    Start().Canceled.Add(instance, &INavigationActions::OnStart);
    KeyboardAndMousAnyKey().Started.Add(instance, &INavigationActions::OnKeyboardAndMousAnyKey);
    KeyboardAndMousAnyKey().Performed.Add(instance, &INavigationActions::OnKeyboardAndMousAnyKey);
    KeyboardAndMousAnyKey().Canceled.Add(instance, &INavigationActions::OnKeyboardAndMousAnyKey);
}

// All 42 handlers have to be listed here. One that is forgotten shows no error at once, but keeps
// calling a receiver that believes it has left.
void PlayerInput::NavigationActions::UnregisterCallbacks(INavigationActions* instance) const
{
    TabNext().Started.Remove(instance, &INavigationActions::OnTabNext);
    TabNext().Performed.Remove(instance, &INavigationActions::OnTabNext);
    TabNext().Canceled.Remove(instance, &INavigationActions::OnTabNext);
    TabPrev().Started.Remove(instance, &INavigationActions::OnTabPrev);
    TabPrev().Performed.Remove(instance, &INavigationActions::OnTabPrev);
    TabPrev().Canceled.Remove(instance, &INavigationActions::OnTabPrev);
    Cancel().Started.Remove(instance, &INavigationActions::OnCancel);
    Cancel().Performed.Remove(instance, &INavigationActions::OnCancel);
    Cancel().Canceled.Remove(instance, &INavigationActions::OnCancel);
    ConfirmChoice().Started.Remove(instance, &INavigationActions::OnConfirmChoice);
    ConfirmChoice().Performed.Remove(instance, &INavigationActions::OnConfirmChoice);
    ConfirmChoice().Canceled.Remove(instance, &INavigationActions::OnConfirmChoice);
    ConfirmChoiceAlternative().Started.Remove(instance, &INavigationActions::OnConfirmChoiceAlternative);
    ConfirmChoiceAlternative().Performed.Remove(instance, &INavigationActions::OnConfirmChoiceAlternative);
    ConfirmChoiceAlternative().Canceled.Remove(instance, &INavigationActions::OnConfirmChoiceAlternative);
    Confirm2ndAction().Started.Remove(instance, &INavigationActions::OnConfirm2ndAction);
    Confirm2ndAction().Performed.Remove(instance, &INavigationActions::OnConfirm2ndAction);
    Confirm2ndAction().Canceled.Remove(instance, &INavigationActions::OnConfirm2ndAction);
    Confirm3rdAction().Started.Remove(instance, &INavigationActions::OnConfirm3rdAction);
    Confirm3rdAction().Performed.Remove(instance, &INavigationActions::OnConfirm3rdAction);
    Confirm3rdAction().Canceled.Remove(instance, &INavigationActions::OnConfirm3rdAction);
    Select().Started.Remove(instance, &INavigationActions::OnSelect);
    Select().Performed.Remove(instance, &INavigationActions::OnSelect);
    Select().Canceled.Remove(instance, &INavigationActions::OnSelect);
    AlternativeSelect().Started.Remove(instance, &INavigationActions::OnAlternativeSelect);
    AlternativeSelect().Performed.Remove(instance, &INavigationActions::OnAlternativeSelect);
    AlternativeSelect().Canceled.Remove(instance, &INavigationActions::OnAlternativeSelect);
    SelectDPad().Started.Remove(instance, &INavigationActions::OnSelectDPad);
    SelectDPad().Performed.Remove(instance, &INavigationActions::OnSelectDPad);
    SelectDPad().Canceled.Remove(instance, &INavigationActions::OnSelectDPad);
    DPadUp().Started.Remove(instance, &INavigationActions::OnDPadUp);
    DPadUp().Performed.Remove(instance, &INavigationActions::OnDPadUp);
    DPadUp().Canceled.Remove(instance, &INavigationActions::OnDPadUp);
    DPadDown().Started.Remove(instance, &INavigationActions::OnDPadDown);
    DPadDown().Performed.Remove(instance, &INavigationActions::OnDPadDown);
    DPadDown().Canceled.Remove(instance, &INavigationActions::OnDPadDown);
    Start().Started.Remove(instance, &INavigationActions::OnStart);
    Start().Performed.Remove(instance, &INavigationActions::OnStart);
    Start().Canceled.Remove(instance, &INavigationActions::OnStart);
    KeyboardAndMousAnyKey().Started.Remove(instance, &INavigationActions::OnKeyboardAndMousAnyKey);
    KeyboardAndMousAnyKey().Performed.Remove(instance, &INavigationActions::OnKeyboardAndMousAnyKey);
    KeyboardAndMousAnyKey().Canceled.Remove(instance, &INavigationActions::OnKeyboardAndMousAnyKey);
}

// A window that registers when it opens can call this when it closes; other receivers of the map
// go on as before.
void PlayerInput::NavigationActions::RemoveCallbacks(INavigationActions* instance) const
{
    auto& list = m_Wrapper->m_NavigationActionsCallbackInterfaces;
    const auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end())
        return;
    list.erase(it);
    UnregisterCallbacks(instance);
}

// Earlier receivers are not remembered, so going back to them later takes a new registration by
// their owners.
void PlayerInput::NavigationActions::SetCallbacks(INavigationActions* instance) const
{
    auto& list = m_Wrapper->m_NavigationActionsCallbackInterfaces;
    for (INavigationActions* registered : list)
        UnregisterCallbacks(registered);
    list.clear();
    AddCallbacks(instance);
}

// RelicAbilities
void PlayerInput::RelicAbilitiesActions::Enable() const { Get().Enable(); }
void PlayerInput::RelicAbilitiesActions::Disable() const { Get().Disable(); }
bool PlayerInput::RelicAbilitiesActions::enabled() const { return Get().Enabled(); }

// One action, HeroDash, and three handlers. It is separate from the dashes of ShopAbilities, so
// registering there does not bring these calls.
void PlayerInput::RelicAbilitiesActions::AddCallbacks(IRelicAbilitiesActions* instance) const
{
    auto& list = m_Wrapper->m_RelicAbilitiesActionsCallbackInterfaces;
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end())
        return;
    list.push_back(instance);
    HeroDash().Started.Add(instance, &IRelicAbilitiesActions::OnHeroDash);
    HeroDash().Performed.Add(instance, &IRelicAbilitiesActions::OnHeroDash);
    HeroDash().Canceled.Add(instance, &IRelicAbilitiesActions::OnHeroDash);
}

// Covers the three phases that AddCallbacks() binds. Leaving out Canceled, say, would keep the
// receiver reachable whenever a dash input ends.
void PlayerInput::RelicAbilitiesActions::UnregisterCallbacks(IRelicAbilitiesActions* instance) const
{
    HeroDash().Started.Remove(instance, &IRelicAbilitiesActions::OnHeroDash);
    HeroDash().Performed.Remove(instance, &IRelicAbilitiesActions::OnHeroDash);
    HeroDash().Canceled.Remove(instance, &IRelicAbilitiesActions::OnHeroDash);
}

// After this the receiver can be registered again with AddCallbacks(), since its entry is gone and
// the duplicate test no longer stops it.
void PlayerInput::RelicAbilitiesActions::RemoveCallbacks(IRelicAbilitiesActions* instance) const
{
    auto& list = m_Wrapper->m_RelicAbilitiesActionsCallbackInterfaces;
    const auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end())
        return;
    list.erase(it);
    UnregisterCallbacks(instance);
}

// Goes through AddCallbacks() for the new receiver, so the null and duplicate rules stay in one
// place.
void PlayerInput::RelicAbilitiesActions::SetCallbacks(IRelicAbilitiesActions* instance) const
{
    auto& list = m_Wrapper->m_RelicAbilitiesActionsCallbackInterfaces;
    for (IRelicAbilitiesActions* registered : list)
        UnregisterCallbacks(registered);
    list.clear();
    AddCallbacks(instance);
}

// Construction
void PlayerInput::ConstructionActions::Enable() const { Get().Enable(); }
void PlayerInput::ConstructionActions::Disable() const { Get().Disable(); }
bool PlayerInput::ConstructionActions::enabled() const { return Get().Enabled(); }

// Build and BuildGamepad come as separate actions with a method each, six handlers in all. A
// receiver that builds on both has to route them to the same step itself.
void PlayerInput::ConstructionActions::AddCallbacks(IConstructionActions* instance) const
{
    auto& list = m_Wrapper->m_ConstructionActionsCallbackInterfaces;
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end())
        return;
    list.push_back(instance);
    Build().Started.Add(instance, &IConstructionActions::OnBuild);
    Build().Performed.Add(instance, &IConstructionActions::OnBuild);
    Build().Canceled.Add(instance, &IConstructionActions::OnBuild);
    BuildGamepad().Started.Add(instance, &IConstructionActions::OnBuildGamepad);
    BuildGamepad().Performed.Add(instance, &IConstructionActions::OnBuildGamepad);
    BuildGamepad().Canceled.Add(instance, &IConstructionActions::OnBuildGamepad);
}

// Takes the receiver off both actions together; there is no way here to keep Build and give up
// only BuildGamepad.
void PlayerInput::ConstructionActions::UnregisterCallbacks(IConstructionActions* instance) const
{
    Build().Started.Remove(instance, &IConstructionActions::OnBuild);
    Build().Performed.Remove(instance, &IConstructionActions::OnBuild);
    Build().Canceled.Remove(instance, &IConstructionActions::OnBuild);
    BuildGamepad().Started.Remove(instance, &IConstructionActions::OnBuildGamepad);
    BuildGamepad().Performed.Remove(instance, &IConstructionActions::OnBuildGamepad);
    BuildGamepad().Canceled.Remove(instance, &IConstructionActions::OnBuildGamepad);
}

// Dropping the entry and unbinding belong together: an entry left without handlers would make a
// later AddCallbacks() do nothing.
void PlayerInput::ConstructionActions::RemoveCallbacks(IConstructionActions* instance) const
{
    auto& list = m_Wrapper->m_ConstructionActionsCallbackInterfaces;
    const auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end())
        return;
    list.erase(it);
    UnregisterCallbacks(instance);
}

// On an empty list the loop and the clear do nothing, so the first call has the same effect as
// AddCallbacks().
void PlayerInput::ConstructionActions::SetCallbacks(IConstructionActions* instance) const
{
    auto& list = m_Wrapper->m_ConstructionActionsCallbackInterfaces;
    for (IConstructionActions* registered : list)
        UnregisterCallbacks(registered);
    list.clear();
    AddCallbacks(instance);
}

} // namespace durnhold
