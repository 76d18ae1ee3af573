#pragma once
// The in-game menu key: with its window focused, its key opens the window only while the Spider lives.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/components/AbstractKeyCodeView.h"

namespace durnhold {

class SpiderEntity;


class OpenWindowIsNotEndGame final : public AbstractKeyCodeView, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OpenWindowIsNotEndGame)

    const WindowAsset* WindowAsset_ = nullptr;
    bool IsNeedCloseWindow = false;

    void Inject(INavigationInput* navInput, SpiderEntity* spider)
    {
        AbstractKeyCodeView::Inject(navInput);
        Spider = spider;
    }
    void OnGetKeyDown() override;

    template <class V>
    void Describe(V& v)
    {
        DescribeKeyControl(v);
        v("WindowAsset", WindowAsset_);
        v("IsNeedCloseWindow", IsNeedCloseWindow);
    }

private:
    SpiderEntity* Spider = nullptr;
};

} // namespace durnhold
