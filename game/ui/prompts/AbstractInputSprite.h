#pragma once
// The prompt that shows the icon of the first binding of an action whose effective path contains a given part
// ("<Keyboard>"), by exact path from the icon set of the mode. Under Touch (and Switch) it keeps the set it had,
// so a keyboard-and-mouse icon shown before the switch stays.
#include "game/input/gameplay/PlayerInputSystemHandler.h"
#include "game/input/prompts/InputIconSpriteData.h"
#include <string>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/input/mode/InputMode.h"

namespace engine {
class Sprite;
}

namespace durnhold {

class InputIconSpriteData;
class PlayerInputSystemHandler;

class AbstractInputSprite : public engine::Component, public engine::assets::Describable {
public:
    InputIconSpriteData* InputIconKeyboardAndMouse = nullptr;
    InputIconSpriteData* InputIconPlaystation = nullptr;
    InputIconSpriteData* InputIconXbox = nullptr;
    std::string binding; // only bindings whose effective path contains it
    std::string action;

    void Inject(PlayerInputSystemHandler* input) { InputHandler = input; }

    void OnInputModeChanged(InputMode mode);
    void RefillImage();
    const InputIconSpriteData* CurrentSpriteData() const { return currentSpriteData; }

protected:
    virtual void SetImage(const engine::Sprite* sprite) = 0;

    template <class V>
    void DescribeSprite(V& v)
    {
        v("InputIconKeyboardAndMouse", InputIconKeyboardAndMouse);
        v("InputIconPlaystation", InputIconPlaystation);
        v("InputIconXbox", InputIconXbox);
        v("binding", binding);
        v("action", action);
    }

    void OnEnabled() override;
    void OnDisabled() override;

    PlayerInputSystemHandler* InputHandler = nullptr;
    InputIconSpriteData* currentSpriteData = nullptr;

private:
    engine::ScopedConnection m_ModeChanged;
    engine::ScopedConnection m_ButtonChanged;
};

} // namespace durnhold
