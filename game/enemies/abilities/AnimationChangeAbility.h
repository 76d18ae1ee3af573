#pragma once
// Fires an animation trigger on the enemy, one frame after the step starts.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/enemies/ai/IUnitAbility.h"

namespace durnhold {

class IUnitEntity;

class AnimationChangeAbility final : public IUnitAbility {
public:
    DURN_DESCRIBABLE(AnimationChangeAbility)

    std::string Trigger;

    engine::async::Task<void> Execute(AiContext& context) override;

    template <class V>
    void Describe(V& v)
    {
        v("Trigger", Trigger);
    }

private:
    static engine::async::Task<void> Run(IUnitEntity& unit, const AnimationChangeAbility& self);
};

} // namespace durnhold
