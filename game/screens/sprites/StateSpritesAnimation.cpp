/*
 * Plays a private copy of the sprite list in a coroutine with its own stop token. Reaching the end
 * runs the callback; a missing renderer ends the sequence without it.
 */
#include "game/screens/sprites/StateSpritesAnimation.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"

namespace durnhold {

void StateSpritesAnimation::StartAnimation(bool isInvert, std::function<void()> onAnimationEndCallback)
{
    Source.request_stop();
    Source = std::stop_source();
    // Reversing works on this copy, so the authored order survives for the next forward run.
    std::vector<const engine::Sprite*> sprites(Sprites.begin(), Sprites.end());
    if (isInvert)
        std::reverse(sprites.begin(), sprites.end());
    m_Sequence = Sequence(Source.get_token(), std::move(sprites), std::move(onAnimationEndCallback));
}

engine::async::Task<void> StateSpritesAnimation::Sequence(std::stop_token token, std::vector<const engine::Sprite*> sprites,
                                                          std::function<void()> callback)
{
    // No sprites: nothing to show, the callback follows at once.
    const double wait = sprites.empty() ? 0.0 : std::round(Duration / static_cast<double>(sprites.size()) * 1000.0) / 1000.0;
    // Each sprite, the last included, is held for an equal share: 0.5 s over 4 sprites gives 0.125
    // s, and the callback follows the last wait.
    for (const engine::Sprite* sprite : sprites) {
        if (token.stop_requested())
            co_return;
        engine::SpriteRenderer* view = View.Get(Owner(), true);
        if (!view)
            co_return;
        view->SetSprite(sprite);
        // The wait takes the token too, so a new request need not sit out the current sprite.
        co_await engine::async::Delay(wait, token);
    }
    if (callback)
        callback();
}

} // namespace durnhold
