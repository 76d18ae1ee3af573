#pragma once
// Interaction in menus and dialogs: interact, skip a line, quit the interaction.
#include "engine/core/Event.h"

namespace durnhold {

class IInteractInput {
public:
    virtual ~IInteractInput() = default;
    virtual engine::Event<>& OnInteract() = 0;
    virtual engine::Event<>& OnSkip() = 0;
    virtual engine::Event<>& OnQuitInteraction() = 0;
};

} // namespace durnhold
