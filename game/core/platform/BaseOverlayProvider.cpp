/*
 * Keeps the overlay callbacks in registration order and runs them on demand while the switch is
 * on.
 */
#include "game/core/platform/BaseOverlayProvider.h"

#include <algorithm>

namespace durnhold {

void BaseOverlayProvider::Initialize()
{
    // Earlier registrations are lost here, so owners register after Initialize.
    _overlayCallbacks.clear();
    _callbackEnabled = true;
}

void BaseOverlayProvider::RegisterOverlayCallback(const void* owner, OverlayCallback action)
{
    if (!action)
        return;
    // The first callback of an owner stays; replacing it takes an unregister first.
    for (const auto& entry : _overlayCallbacks)
        if (entry.first == owner)
            return;
    _overlayCallbacks.emplace_back(owner, std::move(action));
}

void BaseOverlayProvider::UnregisterOverlayCallback(const void* owner)
{
    auto it = std::find_if(_overlayCallbacks.begin(), _overlayCallbacks.end(), [&](const auto& e) { return e.first == owner; });
    if (it != _overlayCallbacks.end())
        _overlayCallbacks.erase(it);
}

void BaseOverlayProvider::TriggerCallbackForDebugging()
{
    if (!_callbackEnabled)
        return;
    // A callback may unregister itself or others: run over a copy.
    const auto callbacks = _overlayCallbacks;
    // A callback unregistered during this round still runs in it.
    for (const auto& entry : callbacks)
        entry.second();
}

} // namespace durnhold
