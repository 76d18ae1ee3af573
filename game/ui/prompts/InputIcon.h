#pragma once
// The prompt that shows the key, mouse button or pad button of one action as an icon: it looks the action up in
// the gameplay dispatcher's copy of the actions (so it follows the player's rebindings), takes the first binding
// for the current kind of device and the icon of its control path from the mode's icon set. It redraws when
// enabled, when the mode or a binding changes and when its action is renamed; under Touch it shows nothing.
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/prompts/InputIconSpriteData.h"
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "engine/ui/PersistentCall.h"
#include "game/input/mode/InputMode.h"

namespace engine {
class Sprite;
}

namespace durnhold {

class InputIconSpriteData;
class PlayerInput;
class PlayerInputSystemHandler;

class InputIcon : public engine::Component, public engine::assets::Describable {
public:
    InputIconSpriteData* KeyboardData = nullptr;
    InputIconSpriteData* PlaystationData = nullptr;
    InputIconSpriteData* XBoxData = nullptr;
    bool showKeyboardIcon = true;
    bool showGamepadIcon = true;
    // Designer calls made at every look-up under a keyboard-and-mouse mode or a pad mode.
    std::vector<engine::ui::PersistentCall> OnKeyboard;
    std::vector<engine::ui::PersistentCall> OnGamepad;

    // The dispatcher, when the container has one.
    void Inject(PlayerInputSystemHandler* input) { m_PlayerInput = input; }

    const std::string& ActionName() const { return actionName; }
    void SetActionName(const std::string& name);

    virtual void OnInputModeChanged(InputMode newMode);
    virtual void UpdateButtonPrompt() {}
    // The icon of the action for the current mode, when there is one.
    virtual bool TryGetIcon(const std::string& name, const engine::Sprite*& icon);

protected:
    template <class V>
    void DescribeIcon(V& v)
    {
        v("KeyboardData", KeyboardData);
        v("PlaystationData", PlaystationData);
        v("XBoxData", XBoxData);
        v("actionName", actionName);
        v("showKeyboardIcon", showKeyboardIcon);
        v("showGamepadIcon", showGamepadIcon);
        v("OnKeyboard", OnKeyboard);
        v("OnGamepad", OnGamepad);
    }

    PlayerInput* Input() const;
    void OnEnabled() override;
    void OnDisabled() override;

    std::string actionName;

private:
    PlayerInputSystemHandler* m_PlayerInput = nullptr;
    engine::ScopedConnection m_ModeChanged;
    engine::ScopedConnection m_ButtonChanged;
};

} // namespace durnhold
