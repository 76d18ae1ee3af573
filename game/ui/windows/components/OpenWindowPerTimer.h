#pragma once
// Opens another window a while after being enabled, if it is still there, enabled and active by then.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/ui/windows/WindowAsset.h"

namespace durnhold {

class OpenWindowPerTimer final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OpenWindowPerTimer)

    const WindowAsset* Window = nullptr;
    bool IsNeedClosePrev = false;
    float SecondsBeforeOpen = 0.0f; // s of real time

    template <class V>
    void Describe(V& v)
    {
        v("Window", Window);
        v("IsNeedClosePrev", IsNeedClosePrev);
        v("SecondsBeforeOpen", SecondsBeforeOpen);
    }

protected:
    void OnEnabled() override;

private:
    engine::async::Task<void> OpenLater();
};

} // namespace durnhold
