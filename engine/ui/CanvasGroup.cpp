/*
 * Folds the canvas groups on an object's parent chain into one state, recursing to the root first
 * so that groups nearer the object are applied last.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiParts.h"

namespace engine::ui {

GroupState CanvasGroup::Apply(GroupState state, const SceneObject& object)
{
    const UiParts& parts = UiParts::Of(object);
    for (int i = 0; i < parts.groupCount; ++i) {
        const CanvasGroup* g = parts.groups[i];
        if (!parts.Usable(g))
            continue;
        // Assigning instead of combining drops what came from above: 0.5 above and 0.8 here gives
        // 0.8, not 0.4.
        if (g->IgnoreParentGroups)
            state = {g->Alpha, g->Interactable, g->BlocksRaycasts};
        else
            state = {state.alpha * g->Alpha, state.interactable && g->Interactable, state.blocksRaycasts && g->BlocksRaycasts};
    }
    return state;
}

GroupState CanvasGroup::StateOf(const SceneObject& object)
{
    const GroupState above = object.Parent() ? StateOf(*object.Parent()) : GroupState{};
    return Apply(above, object);
}

} // namespace engine::ui
