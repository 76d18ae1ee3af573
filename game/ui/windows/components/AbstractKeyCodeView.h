#pragma once
// The base of the window key controls: every frame while enabled, and only while its window has the focus,
// a key that went down this frame (its own key, or any key when isAny is set) calls OnGetKeyDown. With isAny
// the navigation input's confirm, cancel and start count too, while the control is enabled and behind the
// same focus test.
#include <cstdint>
#include <string>

#include "engine/core/ScopedConnection.h"
#include "game/ui/windows/components/AbstractWindowInternalBehaviour.h"

namespace durnhold {

class INavigationInput;

class AbstractKeyCodeView : public AbstractWindowInternalBehaviour {
public:
    bool isAny = false;
    std::string keyCode; // a keyboard key by its control name ("escape", "space", "enter"); empty: none

    void Inject(INavigationInput* navInput) { NavigationInput = navInput; }

protected:
    // Every frame with the focus, after the key test.
    virtual void OnFocusedUpdate() {}
    virtual void OnGetKeyDown() = 0;

    template <class V>
    void DescribeKeyControl(V& v)
    {
        DescribeWindowControl(v);
        v("isAny", isAny);
        v("keyCode", keyCode);
    }

    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void OnNavigation();
    void ResolveKey();
    bool WentDown(int control, bool& held);

    INavigationInput* NavigationInput = nullptr;
    engine::ScopedConnection m_Confirm, m_Cancel, m_Start;
    int m_Key = -1; // resolved from keyCode on first use; -2 when it names no key
    bool m_KeyHeld = false;
    bool m_AnyHeld = false;
};

} // namespace durnhold
