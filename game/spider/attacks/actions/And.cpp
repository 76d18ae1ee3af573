/*
 * A null entry in Actions is skipped without ending the loop, so later children still run;
 * paramsProvider goes on unchecked, leaving its null test to each child.
 */
#include "game/spider/attacks/actions/And.h"

#include "game/spider/attacks/IAttackProvider.h"
#include "game/spider/attacks/IParamsProvider.h"

namespace durnhold::InputActions {

void And::Handle(IAttackProvider& attackProvider, IParamsProvider* paramsProvider, std::span<const float> param)
{
    for (const auto& action : Actions)
        if (action)
            action->Handle(attackProvider, paramsProvider, param);
}

} // namespace durnhold::InputActions
