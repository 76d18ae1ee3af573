#pragma once
// One step of a behaviour script. Steps are plain objects stored inside the script asset and shared by every
// enemy that runs it, at the same time: a step keeps nothing about one enemy except in tables keyed by the
// unit. The runner binds the task Execute returns to the context's unit, so it never resumes into a unit that
// is gone; a task a step starts on its own should take the unit (an engine object) as its first argument for
// the same reason, and no std::stop_token argument (see CancellationToken).
#include "engine/assets/Describable.h"
#include "engine/async/Task.h"

namespace durnhold {

class AiContext;
class InjectedCreatingPrefabsFactory;

class IUnitAbility : public engine::assets::Describable {
public:
    // Completes when the step is over.
    virtual engine::async::Task<void> Execute(AiContext& context) = 0;
    // Called each time an enemy using the script is made; a step injects its descriptions here.
    virtual void Inject(InjectedCreatingPrefabsFactory& factory) {}
};

} // namespace durnhold
