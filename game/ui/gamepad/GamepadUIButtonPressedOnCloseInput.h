#pragma once
// A menu that a cancel nobody else takes closes by clicking its button, interactable or not.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/ui/gamepad/IClosableMenu.h"

namespace durnhold {

class GamepadUIButtonPressedOnCloseInput final : public engine::Component, public engine::assets::Describable, public IClosableMenu {
public:
    DURN_DESCRIBABLE(GamepadUIButtonPressedOnCloseInput)

    std::string pressedOnClose; // path to the button's object; empty: this object

    engine::SceneObject& GameObject() const override { return Owner(); }
    void Close() override;

    template <class V>
    void Describe(V& v)
    {
        v("pressedOnClose", pressedOnClose);
    }

private:
    bool m_Reported = false;
};

} // namespace durnhold
