#pragma once
// A component that hears when the pointer went down and came up over it.
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

} // namespace engine::ui
