#pragma once
// The key-binding window: one row per listed entry, each rebinding binding 0 of gameplay actions to a key or
// a mouse button. New bindings are staged in the rows; accept writes them (to the gameplay actions, the same
// actions of the menus' navigation set, and the preference store), reset restores the defaults at once.
// Rows whose bindings clash are marked and keep accept locked. Outside keyboard-and-mouse play a plate says
// the bindings are for the keyboard.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "engine/templates/Template.h"
#include "game/input/mode/InputMode.h"
#include "game/screens/ScreenRefs.h"

namespace engine::input {
class IInputActionCollection;
class InputAction;
} // namespace engine::input
namespace engine::ui {
class Button;
}

namespace durnhold {

class BindingOption;
class InjectedCreatingPrefabsFactory;
class NavigationInputSystemHandler;
class PlayerInputSystemHandler;

class BindingOptionsWindow final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(BindingOptionsWindow)

    struct InputReference {
        std::string Term;
        std::vector<std::string> Reference; // action names; the first is rebound interactively
        std::vector<std::string> ExcludingControls{"<Pointer>/position", "<Pointer>/delta", "<Mouse>/position", "<Mouse>/delta"};
        std::vector<std::string> ExceptedControlTypes{"axis"};
        std::vector<int> AcceptedBindingIndexes{0, 1};

        template <class V>
        void Describe(V& v)
        {
            v("Term", Term);
            v("Reference", Reference);
            v("ExcludingControls", ExcludingControls);
            v("ExceptedControlTypes", ExceptedControlTypes);
            v("AcceptedBindingIndexes", AcceptedBindingIndexes);
        }
    };

    void Inject(PlayerInputSystemHandler* playerInput, InjectedCreatingPrefabsFactory* factory, NavigationInputSystemHandler* navigation)
    {
        PlayerInput = playerInput;
        Factory = factory;
        Navigation = navigation;
    }

    ObjectPath Content;
    const engine::templates::Template* OptionPrefab = nullptr;
    const engine::templates::Template* TextPlatePrefab = nullptr;
    std::vector<InputReference> Inputs;
    PathRef<engine::ui::Button> ResetButton;
    PathRef<engine::ui::Button> AcceptButton;
    std::vector<std::string> DeniedControls;
    std::vector<std::string> AllExcludingControls{"<Mouse>/position", "<Mouse>/delta"};

    template <class V>
    void Describe(V& v)
    {
        v("Content", Content.Path);
        v("OptionPrefab", OptionPrefab);
        v("TextPlatePrefab", TextPlatePrefab);
        v("Inputs", Inputs);
        v("ResetButton", ResetButton.Path);
        v("AcceptButton", AcceptButton.Path);
        v("DeniedControls", DeniedControls);
        v("AllExcludingControls", AllExcludingControls);
    }

    PlayerInputSystemHandler* PlayerInput = nullptr;
    InjectedCreatingPrefabsFactory* Factory = nullptr;
    NavigationInputSystemHandler* Navigation = nullptr;
    // Where the rows' actions come from when no dispatcher was injected (tests, tools).
    engine::input::IInputActionCollection* GameplayActions = nullptr;
    std::vector<engine::input::IInputActionCollection*> MirrorActions;

    void OnAcceptButtonClick();
    void OnResetButtonClick();
    void CheckInputExcept(const std::string& inputPath, engine::input::InputAction* action);
    void StartRebinding(BindingOption& option);
    void OnInputModeChanged(InputMode mode);
    void FixContentPosition() {}

    const std::vector<engine::Ref<BindingOption>>& Options() const { return m_Options; }
    engine::SceneObject* TextPlate() const { return m_TextPlate.Get(); }

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    engine::input::IInputActionCollection* Gameplay() const;
    std::vector<engine::input::IInputActionCollection*> Mirrors() const;
    engine::async::Task<void> KeepContentPosition();

    std::vector<engine::Ref<BindingOption>> m_Options;
    std::vector<BindingOption*> m_Conflicts; // reused by each check
    engine::Ref<engine::SceneObject> m_TextPlate;
    engine::ScopedConnection m_Reset, m_Accept, m_ModeChanged;
    bool m_Built = false;
};

} // namespace durnhold
