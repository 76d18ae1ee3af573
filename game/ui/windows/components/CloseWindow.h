#pragma once
// Closes a window when a UI event set up in a template calls Close.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "game/ui/windows/WindowAsset.h"

namespace durnhold {

class CloseWindow final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(CloseWindow)

    const WindowAsset* window = nullptr;

    void Close();

    template <class V>
    void Describe(V& v)
    {
        v("window", window);
    }
};

} // namespace durnhold
