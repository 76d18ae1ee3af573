#pragma once
// The platform's system overlay (a store or console overlay shown over the game): who wants to hear when it
// opens, and the developer switches that let the notice be tried without a platform.
#include <functional>

namespace durnhold {

class IOverlayProvider {
public:
    using OverlayCallback = std::function<void()>;

    virtual ~IOverlayProvider() = default;
    // A callback is known by its owner (std::function has no identity): one registration per owner.
    virtual void RegisterOverlayCallback(const void* owner, OverlayCallback action) = 0;
    virtual void UnregisterOverlayCallback(const void* owner) = 0;
    virtual bool IsCallbackEnabled() const = 0;
    virtual void EnableOverlayCallbackForDebugging() = 0;
    virtual void DisableOverlayCallbackForDebugging() = 0;
    virtual void TriggerCallbackForDebugging() = 0;
};

} // namespace durnhold
