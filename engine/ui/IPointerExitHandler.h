#pragma once
// A component that hears when the pointer leaves it and its children.
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

} // namespace engine::ui
