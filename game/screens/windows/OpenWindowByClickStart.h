#pragma once
// Opens a window on the Start action while its own window has the focus and the Spider lives. Subscribed
// exactly while enabled.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/ui/windows/WindowAsset.h"
#include "engine/core/ScopedConnection.h"
#include "game/ui/windows/components/AbstractWindowInternalBehaviour.h"

namespace durnhold {

class INavigationInput;
class SpiderEntity;


class OpenWindowByClickStart final : public AbstractWindowInternalBehaviour, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(OpenWindowByClickStart)

    const WindowAsset* WindowAsset_ = nullptr;
    bool IsNeedCloseWindow = false;

    void Inject(INavigationInput* navInput, SpiderEntity* spider)
    {
        NavigationInput = navInput;
        Spider = spider;
    }
    virtual void OnGetKeyDown();

    template <class V>
    void Describe(V& v)
    {
        DescribeWindowControl(v);
        v("WindowAsset", WindowAsset_);
        v("IsNeedCloseWindow", IsNeedCloseWindow);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override { m_Start.Disconnect(); }

private:
    INavigationInput* NavigationInput = nullptr;
    SpiderEntity* Spider = nullptr;
    engine::ScopedConnection m_Start;
};

} // namespace durnhold
