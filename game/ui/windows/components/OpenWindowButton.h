#pragma once
// Opens another window when clicked while its own window has the focus. A button aimed at the asset named
// "QuitWindow" removes itself when it starts: this game has no quit screen.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/components/AbstractButtonView.h"

namespace durnhold {

class OpenWindowButton final : public AbstractButtonView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OpenWindowButton)

    const WindowAsset* windowAsset = nullptr;
    bool isClosePrevWindow = false;

    template <class V>
    void Describe(V& v)
    {
        DescribeWindowControl(v);
        v("windowAsset", windowAsset);
        v("isClosePrevWindow", isClosePrevWindow);
    }

protected:
    void OnStarted() override;
    void OnButtonClickInternal() override;
};

} // namespace durnhold
