#pragma once
// The common overlay provider: a list of callbacks (one per owner) and a switch that lets developers turn
// the notice off or fire it by hand. Platform builds derive their overlay providers from it.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/platform/IOverlayProvider.h"
#include "game/core/platform/IPlatformProvider.h"

namespace durnhold {

class BaseOverlayProvider : public engine::Component, public IOverlayProvider, public IPlatformProvider {
public:
    void RegisterOverlayCallback(const void* owner, OverlayCallback action) override;
    void UnregisterOverlayCallback(const void* owner) override;
    bool IsCallbackEnabled() const override { return _callbackEnabled; }
    void EnableOverlayCallbackForDebugging() override { _callbackEnabled = true; }
    void DisableOverlayCallbackForDebugging() override { _callbackEnabled = false; }
    void TriggerCallbackForDebugging() override;

    void Initialize() override;
    void Update() override {}
    void Shutdown() override {}

    std::size_t CallbackCount() const { return _overlayCallbacks.size(); }

protected:
    std::vector<std::pair<const void*, OverlayCallback>> _overlayCallbacks;
    bool _callbackEnabled = false;
};

} // namespace durnhold
