/*
 * Listens, while enabled, for changes of input mode and of button bindings, and redraws the prompt
 * through SetImage, which the derived class supplies. A mode change selects an icon set and then
 * refills; a binding change refills from the current set. When a lookup finds nothing, SetImage is
 * not called and the former picture stays.
 */
#include "game/ui/prompts/AbstractInputSprite.h"

#include "game/input/actions/PlayerInput.h"
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/mode/InputModeUtil.h"
#include "game/input/prompts/InputExtensions.h"
#include "game/input/prompts/InputIconSpriteData.h"

namespace durnhold {

void AbstractInputSprite::OnEnabled()
{
    m_ButtonChanged = InputModeUtil::OnChangeInputButton().AddScoped([this] { RefillImage(); });
    m_ModeChanged = InputModeUtil::OnInputModeChanged().AddScoped([this](InputMode mode) { OnInputModeChanged(mode); });
    // Applied by hand to catch a mode change made while disabled; it also gives the first picture.
    OnInputModeChanged(InputModeUtil::CurrentInputMode());
}

void AbstractInputSprite::OnDisabled()
{
    m_ButtonChanged.Disconnect();
    m_ModeChanged.Disconnect();
}

void AbstractInputSprite::OnInputModeChanged(InputMode mode)
{
    switch (mode) {
    case InputMode::NONE:
    case InputMode::KeyboardAndMouse: currentSpriteData = InputIconKeyboardAndMouse; break;
    case InputMode::Gamepad:
    case InputMode::XBoxController: currentSpriteData = InputIconXbox; break;
    case InputMode::PSController: currentSpriteData = InputIconPlaystation; break;
    default: break; // Switch and Touch keep the set they had
    }
    RefillImage();
}

void AbstractInputSprite::RefillImage()
{
    // If Touch is the first mode met, no set has been chosen yet and this returns without a
    // picture.
    if (!InputHandler || !currentSpriteData)
        return;
    const auto paths = InputExtensions::GetStringKeys(InputHandler->InternalInput(), binding, {action});
    if (paths.empty())
        return;
    // Only the first matching path is tried: if the set has no icon for it, later bindings are not
    // searched.
    const auto sprites = currentSpriteData->Sprites();
    if (auto it = sprites.find(paths.front()); it != sprites.end())
        SetImage(it->second);
}

} // namespace durnhold
