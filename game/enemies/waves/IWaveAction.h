#pragma once
// One step of a wave script: makes enemies, waits, or runs other steps. Steps are plain objects stored in
// the script asset and shared by every run of it; they keep nothing between runs. A run's tasks are bound to
// the roster, so none resumes into a roster that is gone; the token is tested where each step says.
#include "engine/assets/Describable.h"
#include "engine/async/Task.h"
#include "game/enemies/ai/CancellationToken.h"

namespace durnhold {

class FoeEntity;

class IWaveAction : public engine::assets::Describable {
public:
    // Completes when the step is done; a stop completes it early without failing, but for a spawn's own
    // short wait, which ends as a cancellation.
    virtual engine::async::Task<void> Handle(FoeEntity& foeEntity, CancellationToken token) = 0;
};

} // namespace durnhold
