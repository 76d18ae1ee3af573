#include "game/input/actions/PlayerInput.h"

#include <algorithm>
#include <array>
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
struct AssetTextStore {
    std::string text;
    bool loaded = false;
};

AssetTextStore& Store()
{
    static AssetTextStore store;
    return store;
}
} // namespace

void PlayerInput::LoadAssetText(const std::filesystem::path& contentRoot)
{
    const std::filesystem::path file = contentRoot / AssetPath;
    std::ifstream in(file, std::ios::binary);
    AssetTextStore& store = Store();
    store.loaded = true;
    if (!in) {
        Log::e(file.string() + ": cannot be read; the game has no controls");
        store.text.clear();
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    store.text = text.str();
}

const std::string& PlayerInput::AssetText()
{
    if (!Store().loaded) {
        const auto* registry = engine::assets::AssetRegistry::Main();
        LoadAssetText(registry ? registry->ContentRoot() : std::filesystem::path("content"));
    }
    return Store().text;
}

PlayerInput::InputActionMap* PlayerInput::FindMap(const char* name)
{
    try {
        return m_asset->FindActionMap(name, /*throwIfNotFound*/ true);
    } catch (const engine::input::InputActionNotFound&) {
        Log::e(std::string(AssetPath) + ": map '" + name + "' is missing; its actions do nothing");
        m_MissingMaps.push_back(std::make_unique<InputActionMap>(name, std::string(), nullptr));
        return m_MissingMaps.back().get();
    }
}

PlayerInput::InputAction* PlayerInput::FindIn(InputActionMap* map, const char* name)
{
    if (map->Asset()) {
        if (InputAction* action = map->FindAction(name))
            return action;
        Log::e(std::string(AssetPath) + ": map '" + map->Name() + "' has no action '" + name + "'; the action does nothing");
    }
    m_MissingActions.push_back(std::make_unique<InputAction>(name, engine::input::InputActionType::Button));
    return m_MissingActions.back().get();
}

PlayerInput::PlayerInput()
    : m_asset(engine::input::InputActionAsset::FromJson(AssetText(), AssetPath, engine::input::InputSystem::Main()))
{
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
    m_Turret_SwitchNext = FindIn(m_Turret, "Switch Next");
    m_Turret_SwitchPrev = FindIn(m_Turret, "Switch Prev");
    m_Turret_SwitchTurretWindow = FindIn(m_Turret, "SwitchTurretWindow");
    m_Spider = FindMap("Spider");
    m_Spider_Docking = FindIn(m_Spider, "Docking");
    m_Spider_Undocking = FindIn(m_Spider, "Undocking");
    m_Spider_PlayerAttaching = FindIn(m_Spider, "PlayerAttaching");
    m_Spider_PlayerDeattaching = FindIn(m_Spider, "PlayerDeattaching");
    m_Spider_ShopOpening = FindIn(m_Spider, "ShopOpening");
    m_Spider_MovingUp = FindIn(m_Spider, "MovingUp");
    m_Spider_MovingDown = FindIn(m_Spider, "MovingDown");
    m_BombAbility = FindMap("BombAbility");
    m_BombAbility_Drop = FindIn(m_BombAbility, "Drop");
    m_ShopAbilities = FindMap("ShopAbilities");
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

PlayerInput::~PlayerInput() = default;

void PlayerInput::Enable() { m_asset->Enable(); }
void PlayerInput::Disable() { m_asset->Disable(); }
const std::vector<PlayerInput::InputAction*>& PlayerInput::Actions() const { return m_asset->Actions(); }
bool PlayerInput::Contains(const InputAction& action) const { return m_asset->Contains(action); }

PlayerInput::InputAction* PlayerInput::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const
{
    return m_asset->FindAction(actionNameOrId, throwIfNotFound);
}

namespace {
// Which handler of a map's receiver each of the map's actions calls, in every phase.
template <class Map, class Receiver>
struct ActionHandler {
    PlayerInput::InputAction& (Map::*action)() const;
    void (Receiver::*handler)(const PlayerInput::CallbackContext&);
};

auto Handlers(const PlayerInput::MovingActions&)
{
    using M = PlayerInput::MovingActions;
    using R = PlayerInput::IMovingActions;
    return std::to_array<ActionHandler<M, R>>({
        {&M::Up, &R::OnUp},
        {&M::Down, &R::OnDown},
        {&M::Left, &R::OnLeft},
        {&M::Right, &R::OnRight},
    });
}

auto Handlers(const PlayerInput::ResourcesActions&)
{
    using M = PlayerInput::ResourcesActions;
    using R = PlayerInput::IResourcesActions;
    return std::to_array<ActionHandler<M, R>>({
        {&M::Take, &R::OnTake},
        {&M::Drop, &R::OnDrop},
    });
}

auto Handlers(const PlayerInput::InteractionActions&)
{
    using M = PlayerInput::InteractionActions;
    using R = PlayerInput::IInteractionActions;
    return std::to_array<ActionHandler<M, R>>({
        {&M::Interact, &R::OnInteract},
        {&M::Quit, &R::OnQuit},
        {&M::SkipDialog, &R::OnSkipDialog},
    });
}

auto Handlers(const PlayerInput::TurretActions&)
{
    using M = PlayerInput::TurretActions;
    using R = PlayerInput::ITurretActions;
    return std::to_array<ActionHandler<M, R>>({
        {&M::Shoot, &R::OnShoot},
        {&M::SwitchNext, &R::OnSwitchNext},
        {&M::SwitchPrev, &R::OnSwitchPrev},
        {&M::SwitchTurretWindow, &R::OnSwitchTurretWindow},
    });
}

auto Handlers(const PlayerInput::SpiderActions&)
{
    using M = PlayerInput::SpiderActions;
    using R = PlayerInput::ISpiderActions;
    return std::to_array<ActionHandler<M, R>>({
        {&M::Docking, &R::OnDocking},
        {&M::Undocking, &R::OnUndocking},
        {&M::PlayerAttaching, &R::OnPlayerAttaching},
        {&M::PlayerDeattaching, &R::OnPlayerDeattaching},
        {&M::ShopOpening, &R::OnShopOpening},
        {&M::MovingUp, &R::OnMovingUp},
        {&M::MovingDown, &R::OnMovingDown},
    });
}

auto Handlers(const PlayerInput::BombAbilityActions&)
{
    using M = PlayerInput::BombAbilityActions;
    using R = PlayerInput::IBombAbilityActions;
    return std::to_array<ActionHandler<M, R>>({
        {&M::Drop, &R::OnDrop},
    });
}

auto Handlers(const PlayerInput::ShopAbilitiesActions&)
{
    using M = PlayerInput::ShopAbilitiesActions;
    using R = PlayerInput::IShopAbilitiesActions;
    return std::to_array<ActionHandler<M, R>>({
        {&M::RocketAbility, &R::OnRocketAbility},
        {&M::DashUp, &R::OnDashUp},
        {&M::DashDown, &R::OnDashDown},
        {&M::ShockWave, &R::OnShockWave},
        {&M::Scanner, &R::OnScanner},
        {&M::TeslaCoil, &R::OnTeslaCoil},
        {&M::DashGamepad, &R::OnDashGamepad},
    });
}

auto Handlers(const PlayerInput::TargetingActions&)
{
    using M = PlayerInput::TargetingActions;
    using R = PlayerInput::ITargetingActions;
    return std::to_array<ActionHandler<M, R>>({
        {&M::MouseAim, &R::OnMouseAim},
        {&M::GamepadAim, &R::OnGamepadAim},
        {&M::Primary, &R::OnPrimary},
        {&M::Alternative, &R::OnAlternative},
    });
}

auto Handlers(const PlayerInput::NavigationActions&)
{
    using M = PlayerInput::NavigationActions;
    using R = PlayerInput::INavigationActions;
    return std::to_array<ActionHandler<M, R>>({
        {&M::TabNext, &R::OnTabNext},
        {&M::TabPrev, &R::OnTabPrev},
        {&M::Cancel, &R::OnCancel},
        {&M::ConfirmChoice, &R::OnConfirmChoice},
        {&M::ConfirmChoiceAlternative, &R::OnConfirmChoiceAlternative},
        {&M::Confirm2ndAction, &R::OnConfirm2ndAction},
        {&M::Confirm3rdAction, &R::OnConfirm3rdAction},
        {&M::Select, &R::OnSelect},
        {&M::AlternativeSelect, &R::OnAlternativeSelect},
        {&M::SelectDPad, &R::OnSelectDPad},
        {&M::DPadUp, &R::OnDPadUp},
        {&M::DPadDown, &R::OnDPadDown},
        {&M::Start, &R::OnStart},
        {&M::KeyboardAndMousAnyKey, &R::OnKeyboardAndMousAnyKey},
    });
}

auto Handlers(const PlayerInput::RelicAbilitiesActions&)
{
    using M = PlayerInput::RelicAbilitiesActions;
    using R = PlayerInput::IRelicAbilitiesActions;
    return std::to_array<ActionHandler<M, R>>({
        {&M::HeroDash, &R::OnHeroDash},
    });
}

auto Handlers(const PlayerInput::ConstructionActions&)
{
    using M = PlayerInput::ConstructionActions;
    using R = PlayerInput::IConstructionActions;
    return std::to_array<ActionHandler<M, R>>({
        {&M::Build, &R::OnBuild},
        {&M::BuildGamepad, &R::OnBuildGamepad},
    });
}
} // namespace

template <class Self, class Receiver>
void PlayerInput::MapActions<Self, Receiver>::Enable() const
{
    self().Get().Enable();
}

template <class Self, class Receiver>
void PlayerInput::MapActions<Self, Receiver>::Disable() const
{
    self().Get().Disable();
}

template <class Self, class Receiver>
bool PlayerInput::MapActions<Self, Receiver>::enabled() const
{
    return self().Get().Enabled();
}

template <class Self, class Receiver>
std::vector<Receiver*>& PlayerInput::MapActions<Self, Receiver>::Receivers() const
{
    return std::get<std::vector<Receiver*>>(m_Wrapper->m_Receivers);
}

template <class Self, class Receiver>
void PlayerInput::MapActions<Self, Receiver>::AddCallbacks(Receiver* instance) const
{
    auto& list = Receivers();
    if (!instance || std::find(list.begin(), list.end(), instance) != list.end())
        return;
    list.push_back(instance);
    for (const auto& [action, handler] : Handlers(self())) {
        InputAction& bound = (self().*action)();
        bound.Started.Add(instance, handler);
        bound.Performed.Add(instance, handler);
        bound.Canceled.Add(instance, handler);
    }
}

template <class Self, class Receiver>
void PlayerInput::MapActions<Self, Receiver>::UnregisterCallbacks(Receiver* instance) const
{
    for (const auto& [action, handler] : Handlers(self())) {
        InputAction& bound = (self().*action)();
        bound.Started.Remove(instance, handler);
        bound.Performed.Remove(instance, handler);
        bound.Canceled.Remove(instance, handler);
    }
}

template <class Self, class Receiver>
void PlayerInput::MapActions<Self, Receiver>::RemoveCallbacks(Receiver* instance) const
{
    auto& list = Receivers();
    const auto it = std::find(list.begin(), list.end(), instance);
    if (it == list.end())
        return;
    list.erase(it);
    UnregisterCallbacks(instance);
}

template <class Self, class Receiver>
void PlayerInput::MapActions<Self, Receiver>::SetCallbacks(Receiver* instance) const
{
    auto& list = Receivers();
    for (Receiver* registered : list)
        UnregisterCallbacks(registered);
    list.clear();
    AddCallbacks(instance);
}

// The shared part of the map wrappers is compiled here, once for each map.
template struct PlayerInput::MapActions<PlayerInput::MovingActions, PlayerInput::IMovingActions>;
template struct PlayerInput::MapActions<PlayerInput::ResourcesActions, PlayerInput::IResourcesActions>;
template struct PlayerInput::MapActions<PlayerInput::InteractionActions, PlayerInput::IInteractionActions>;
template struct PlayerInput::MapActions<PlayerInput::TurretActions, PlayerInput::ITurretActions>;
template struct PlayerInput::MapActions<PlayerInput::SpiderActions, PlayerInput::ISpiderActions>;
template struct PlayerInput::MapActions<PlayerInput::BombAbilityActions, PlayerInput::IBombAbilityActions>;
template struct PlayerInput::MapActions<PlayerInput::ShopAbilitiesActions, PlayerInput::IShopAbilitiesActions>;
template struct PlayerInput::MapActions<PlayerInput::TargetingActions, PlayerInput::ITargetingActions>;
template struct PlayerInput::MapActions<PlayerInput::NavigationActions, PlayerInput::INavigationActions>;
template struct PlayerInput::MapActions<PlayerInput::RelicAbilitiesActions, PlayerInput::IRelicAbilitiesActions>;
template struct PlayerInput::MapActions<PlayerInput::ConstructionActions, PlayerInput::IConstructionActions>;

} // namespace durnhold
