#pragma once
// A component that hears when the pointer comes over it or one of its children.
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

} // namespace engine::ui
