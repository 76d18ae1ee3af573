/*
 * Lets menus subscribe to navigation events without depending on the class that raises them.
 */
#pragma once
// Menu and window navigation: stick selection, tabs, confirm, cancel and start.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine::input {
// The declaration is enough because the events pass it by reference; a handler that reads it needs
// the full type.
struct InputCallbackContext;
}

namespace durnhold {

class INavigationInput {
public:
    virtual ~INavigationInput() = default;
    virtual engine::Event<const engine::input::InputCallbackContext&>& OnSelect() = 0;
    virtual engine::Event<const engine::input::InputCallbackContext&>& OnSelectAlternative() = 0;
    virtual engine::Event<engine::Vec2>& OnSelectDPad() = 0;
    // PlayerInputSystemHandler has tab events of the same names but does not derive from this
    // interface, so it cannot stand in for one.
    virtual engine::Event<>& OnTabNext() = 0;
    virtual engine::Event<>& OnTabPrev() = 0;
    virtual engine::Event<>& OnConfirm() = 0;
    virtual engine::Event<>& OnAlternativeConfirm() = 0;
    virtual engine::Event<>& OnConfirm2ndAction() = 0;
    virtual engine::Event<>& OnConfirm3ndAction() = 0;
    virtual engine::Event<>& OnCancel() = 0;
    virtual engine::Event<>& OnStart() = 0;
};

} // namespace durnhold
