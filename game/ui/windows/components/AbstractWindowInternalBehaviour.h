#pragma once
// The base of the controls that belong to a window and act only while it has the focus. Its window is the
// object a path names (the template sets it) or, without one, the nearest window above the control.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace durnhold {

class Window;

class AbstractWindowInternalBehaviour : public engine::Component {
public:
    std::string window; // path from this object to the window's object; empty: the nearest window above

    Window* GetWindow();
    // The window exists and is the top of the history.
    bool HasFocus();

protected:
    template <class V>
    void DescribeWindowControl(V& v)
    {
        v("window", window);
    }

private:
    engine::Ref<Window> m_Window;
};

} // namespace durnhold
