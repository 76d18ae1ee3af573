#pragma once
// Runs its steps in turn, over and over, until the run is stopped or the enemy dies. Each round over the
// list ends with a frame given away, so steps that end at once (an attack the cooldown refuses) cost a round
// per frame instead of hanging the frame. An empty list fails the step.
#include <memory>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/enemies/ai/IUnitAbility.h"

namespace durnhold {

class IUnitEntity;

class CycleAbility final : public IUnitAbility {
public:
    DURN_DESCRIBABLE(CycleAbility)

    std::vector<std::unique_ptr<IUnitAbility>> Abilities;

    engine::async::Task<void> Execute(AiContext& context) override;
    void Inject(InjectedCreatingPrefabsFactory& factory) override;

    template <class V>
    void Describe(V& v)
    {
        v("Abilities", Abilities);
    }

private:
    static engine::async::Task<void> Run(IUnitEntity& unit, CycleAbility& self, AiContext& context);
};

} // namespace durnhold
