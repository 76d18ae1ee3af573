#pragma once
// Opens another window on its key while its own window has the focus: by default it first closes every
// window below the top one. With a wait time the key works only once the prompt has been shown, after that
// much frame time with the focus (scaled: it stands still while paused); with OneOff it works once.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/components/AbstractKeyCodeView.h"

namespace durnhold {

class OpenWindowKeyCode final : public AbstractKeyCodeView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OpenWindowKeyCode)

    const WindowAsset* assetWindow = nullptr;
    bool isNeedClosePrev = false; // honoured only without IsCloseAllPrevs
    bool OneOff = false;
    bool IsCloseAllPrevs = true;
    float WaitTime = 0.0f;        // s
    std::string PressText;        // path from this object to the key prompt
    bool IsPressed = false;
    float ShowTime = 0.0f;        // s of frame time with the focus
    bool Showed = false;

    template <class V>
    void Describe(V& v)
    {
        DescribeKeyControl(v);
        v("assetWindow", assetWindow);
        v("isNeedClosePrev", isNeedClosePrev);
        v("OneOff", OneOff);
        v("IsCloseAllPrevs", IsCloseAllPrevs);
        v("WaitTime", WaitTime);
        v("PressText", PressText);
    }

    void OnGetKeyDown() override;

protected:
    void OnFocusedUpdate() override;
};

} // namespace durnhold
