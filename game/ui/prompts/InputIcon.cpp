/*
 * Resolves an action name to a sprite for the current input mode and lets a subclass draw it.
 * Enabling, renaming, a mode change and a button change all end in the virtual UpdateButtonPrompt,
 * whose overrides call back into TryGetIcon. The two signals are connected only between OnEnabled
 * and OnDisabled.
 */
#include "game/ui/prompts/InputIcon.h"

#include "engine/input/InputAction.h"
#include "game/input/actions/PlayerInput.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/input/prompts/InputIconSpriteData.h"
#include "game/porting/input/StaticInputIconAccess.h"

namespace durnhold {

PlayerInput* InputIcon::Input() const { return m_PlayerInput ? &m_PlayerInput->InternalInput() : nullptr; }

void InputIcon::SetActionName(const std::string& name)
{
    actionName = name;
    UpdateButtonPrompt();
}

void InputIcon::OnEnabled()
{
    m_ModeChanged = InputModeUtil::OnInputModeChanged().AddScoped([this](InputMode mode) { OnInputModeChanged(mode); });
    m_ButtonChanged = InputModeUtil::OnChangeInputButton().AddScoped([this] { UpdateButtonPrompt(); });
    // Changes signalled while the component was disabled did not reach it, so the prompt catches
    // up here.
    UpdateButtonPrompt();
}

void InputIcon::OnDisabled()
{
    m_ModeChanged.Disconnect();
    m_ButtonChanged.Disconnect();
}

void InputIcon::OnInputModeChanged(InputMode) { UpdateButtonPrompt(); }

bool InputIcon::TryGetIcon(const std::string& name, const engine::Sprite*& icon)
{
    // Cleared ahead of the early returns, so a caller that reuses its pointer gets null from them,
    // not its former sprite.
    icon = nullptr;
    PlayerInput* input = Input();
    if (!input || name.empty())
        return false;
    const InputMode mode = InputModeUtil::CurrentInputMode();
    if (mode == InputMode::NONE || mode == InputMode::Touch || static_cast<int>(mode) > static_cast<int>(InputMode::SwitchController))
        return false;
    const bool keyboard = mode == InputMode::KeyboardAndMouse;
    InputIconSpriteData* data = nullptr;
    switch (mode) {
    case InputMode::KeyboardAndMouse: data = KeyboardData; break;
    case InputMode::PSController: data = PlaystationData; break;
    case InputMode::SwitchController: data = StaticInputIconAccess::SwitchData; break;
    // Takes the modes without a case of their own; the check above has already turned away NONE,
    // Touch and values past SwitchController.
    default: data = XBoxData; break;
    }
    // The designers' call runs even when the show flag then stops the look-up.
    engine::ui::PersistentCall::InvokeAll(keyboard ? OnKeyboard : OnGamepad, Owner(), keyboard ? "OnKeyboard" : "OnGamepad");
    if (!(keyboard ? showKeyboardIcon : showGamepadIcon) || !data)
        return false;
    const engine::input::InputAction* action = input->FindAction(name);
    if (!action)
        return false;
    for (const auto& binding : action->Bindings()) {
        const std::string& path = binding.EffectivePath();
        const bool fits = keyboard ? (path.find("Keyboard") != std::string::npos || path.find("Mouse") != std::string::npos)
                                   : path.find("Gamepad") != std::string::npos;
        // The first fitting binding decides: if the icon set has nothing for its path, later
        // bindings are not tried.
        if (fits)
            return data->TryGetIcon(path, icon);
    }
    return false;
}

} // namespace durnhold
