#pragma once
// Would open the performance-statistics overlay from the pad's right-stick press; this build has no such
// overlay, so it only keeps its debug actions enabled while it lives.
#include <memory>

#include "engine/assets/Describable.h"
#include "engine/core/Component.h"

namespace durnhold {

class DebuggingInput;

class TriggerPerformanceOverlay final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(TriggerPerformanceOverlay)

    TriggerPerformanceOverlay();
    ~TriggerPerformanceOverlay() override;

    const DebuggingInput* Input() const { return _debuggingInput.get(); }

    template <class V>
    void Describe(V&)
    {
    }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::unique_ptr<DebuggingInput> _debuggingInput;
};

} // namespace durnhold
