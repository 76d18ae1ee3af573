#pragma once
// The base of the window buttons: a click on the button of its object acts only while its window has the
// focus, so only the top window of a stack reacts.
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/ui/windows/components/AbstractWindowInternalBehaviour.h"

namespace engine::ui {
class Button;
}

namespace durnhold {

class AbstractButtonView : public AbstractWindowInternalBehaviour {
protected:
    virtual void OnButtonClickInternal() = 0;

    void OnCreated() override;

private:
    void OnButtonClick();

    engine::Ref<engine::ui::Button> button;
    engine::ScopedConnection m_Click;
};

} // namespace durnhold
