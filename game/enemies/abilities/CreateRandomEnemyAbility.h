#pragma once
// An enemy makes a child of one kind of its collection, picked uniformly at random with a fresh generator,
// through its description. An empty collection, or an entry that names no kind, fails the step with a line
// naming the asset and the field.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "game/enemies/EnemyDescription.h" // complete: the field list resolves references by type
#include "game/enemies/ai/IUnitAbility.h"
#include "game/enemies/descriptions/UnitAbilityDescriptionBase.h"

namespace durnhold {


class CreateRandomEnemyAbility final : public IUnitAbility {
public:
    DURN_DESCRIBABLE(CreateRandomEnemyAbility)

    UnitAbilityDescriptionBase<EnemyDescription*>* Description = nullptr;
    std::vector<EnemyDescription*> EnemiesCollection;
    std::string AnimationTrigger = "Landing";

    engine::async::Task<void> Execute(AiContext& context) override;

    template <class V>
    void Describe(V& v)
    {
        v("Description", Description);
        v("EnemiesCollection", EnemiesCollection);
        v("AnimationTrigger", AnimationTrigger);
    }
};

} // namespace durnhold
