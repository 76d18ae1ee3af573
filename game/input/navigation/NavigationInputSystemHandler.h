#pragma once
// The input service of menus, windows and dialogs: navigation and interaction actions become the events of
// INavigationInput and IInteractInput. Every handler first passes the input-mode gate, so the first input
// that reaches this service switches the program to Touch and is itself dropped here. It owns its own copy of
// the actions, which keeps the default bindings. One instance serves the whole process.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/di/Lifecycle.h"
#include "game/input/interfaces/IInteractInput.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/input/mode/InputMode.h"

namespace engine::input {
struct InputCallbackContext;
}

namespace durnhold {

class PlayerInput;

class NavigationInputSystemHandler final : public INavigationInput, public engine::di::ITickable, public IInteractInput {
public:
    using CallbackContext = engine::input::InputCallbackContext;

    NavigationInputSystemHandler();
    ~NavigationInputSystemHandler() override;
    NavigationInputSystemHandler(const NavigationInputSystemHandler&) = delete;
    NavigationInputSystemHandler& operator=(const NavigationInputSystemHandler&) = delete;

    // On the container's per-frame list, with nothing to do each frame.
    void Tick() {}
    void FrameTick() override { Tick(); }

    PlayerInput& Input() const { return *m_PlayerInput; }

    // For the developers' debug-command menu: while disabled nothing is raised, the mode gate included.
    void DisableForCheatMenu();
    void EnableAfterCheatMenu();

    engine::Event<const CallbackContext&>& OnSelect() override { return m_OnSelect; }
    engine::Event<const CallbackContext&>& OnSelectAlternative() override { return m_OnSelectAlternative; }
    engine::Event<engine::Vec2>& OnSelectDPad() override { return m_OnSelectDPad; }
    engine::Event<>& OnTabNext() override { return m_OnTabNext; }
    engine::Event<>& OnTabPrev() override { return m_OnTabPrev; }
    engine::Event<>& OnConfirm() override { return m_OnConfirm; }
    engine::Event<>& OnAlternativeConfirm() override { return m_OnAlternativeConfirm; }
    engine::Event<>& OnConfirm2ndAction() override { return m_OnConfirm2ndAction; }
    engine::Event<>& OnConfirm3ndAction() override { return m_OnConfirm3ndAction; }
    engine::Event<>& OnCancel() override { return m_OnCancel; }
    engine::Event<>& OnStart() override { return m_OnStart; }
    engine::Event<>& OnInteract() override { return m_OnInteract; }
    engine::Event<>& OnSkip() override { return m_OnSkip; }
    engine::Event<>& OnQuitInteraction() override { return m_OnQuitInteraction; }

private:
    void NextTab(const CallbackContext& context);
    void PrevTab(const CallbackContext& context);
    void Select(const CallbackContext& context);
    void SelectAlternative(const CallbackContext& context);
    void SelectDPad(const CallbackContext& context);
    void Confirm(const CallbackContext& context);
    void AlternativeConfirm(const CallbackContext& context);
    void Confirm2ndAction(const CallbackContext& context);
    void Confirm3ndAction(const CallbackContext& context);
    void Cancel(const CallbackContext& context);
    void Start(const CallbackContext& context);
    void ChackInputChange(const CallbackContext& context);
    void Interact(const CallbackContext& context);
    void Quit(const CallbackContext& context);
    void SkipDialog(const CallbackContext& context);
    void OnInputModeChanged(InputMode mode);
    void Subscribe(bool add);

    engine::Event<const CallbackContext&> m_OnSelect;
    engine::Event<const CallbackContext&> m_OnSelectAlternative;
    engine::Event<engine::Vec2> m_OnSelectDPad;
    engine::Event<> m_OnTabNext;
    engine::Event<> m_OnTabPrev;
    engine::Event<> m_OnConfirm;
    engine::Event<> m_OnAlternativeConfirm;
    engine::Event<> m_OnConfirm2ndAction;
    engine::Event<> m_OnConfirm3ndAction;
    engine::Event<> m_OnCancel;
    engine::Event<> m_OnStart;
    engine::Event<> m_OnInteract;
    engine::Event<> m_OnSkip;
    engine::Event<> m_OnQuitInteraction;
    std::unique_ptr<PlayerInput> m_PlayerInput;
};

} // namespace durnhold
