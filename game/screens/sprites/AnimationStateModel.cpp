/*
 * Finds a state's animation by linear search and splits its pass time evenly: 1 s over 4 sprites
 * gives 0.25 s each.
 */
#include "game/screens/sprites/AnimationStateModel.h"

namespace durnhold {

void AnimationStateModel::GetAnimationData(AnimationState state, std::vector<const engine::Sprite*>& sprites, float& deltaTime) const
{
    sprites.clear();
    deltaTime = 0.0f;
    for (const Animation& animation : Animations) {
        if (animation.State != state)
            continue;
        sprites = animation.Sprites;
        // Guards the division; an entry without sprites keeps 0 and still ends the search.
        if (!sprites.empty())
            deltaTime = animation.TimeToShow / static_cast<float>(sprites.size());
        return;
    }
}

} // namespace durnhold
