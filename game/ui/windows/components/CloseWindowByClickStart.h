#pragma once
// Closes its own window when the Start action comes, focused or not (the window manager's own rules apply).
// Subscribed exactly while enabled.
#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/ScopedConnection.h"
#include "game/ui/windows/components/AbstractWindowInternalBehaviour.h"

namespace durnhold {

class INavigationInput;

class CloseWindowByClickStart final : public AbstractWindowInternalBehaviour, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(CloseWindowByClickStart)

    void Inject(INavigationInput* navInput) { NavigationInput = navInput; }
    virtual void OnGetKeyDown();

    template <class V>
    void Describe(V& v)
    {
        DescribeWindowControl(v);
    }

protected:
    void OnEnabled() override { Init(); }
    void OnDisabled() override { m_Start.Disconnect(); }

private:
    void Init();

    INavigationInput* NavigationInput = nullptr;
    engine::ScopedConnection m_Start;
};

} // namespace durnhold
