#pragma once
// The show and hide animation of a window. OnClose calls its callback exactly once, when the hide has ended;
// the window is deactivated only then.
#include <functional>

namespace durnhold {

class IWindowAnimation {
public:
    virtual ~IWindowAnimation() = default;
    virtual void OnOpen() = 0;
    virtual void OnClose(std::function<void()> endAnimationCallback) = 0;
};

} // namespace durnhold
