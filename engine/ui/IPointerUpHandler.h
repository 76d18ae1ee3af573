#pragma once
// A component that hears when the pointer that went down over it comes up, wherever it is.
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

} // namespace engine::ui
