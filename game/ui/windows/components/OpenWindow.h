#pragma once
// Opens a window when a UI event set up in a template calls Open.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/ui/windows/WindowAsset.h"

namespace durnhold {

class OpenWindow final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OpenWindow)

    const WindowAsset* window = nullptr;
    bool isClosePrevWindow = false;

    void Open();

    template <class V>
    void Describe(V& v)
    {
        v("window", window);
        v("isClosePrevWindow", isClosePrevWindow);
    }
};

} // namespace durnhold
