/*
 * Runs one coroutine per accepted request, which steps through its own copy of the sprites. Play
 * replaces the stop source along with the task, so a stop reaches only the sequence it was meant
 * for.
 */
#include "game/screens/sprites/AnimationStateView.h"

#include <cmath>

#include "engine/async/Yield.h"
#include "engine/render/SpriteRenderer.h"

namespace durnhold {

// Calls Play directly: the current state is already Idle, so SetAnimation would ignore the
// request.
void AnimationStateView::OnStarted() { Play(AnimationState::Idle, true); }

void AnimationStateView::SetAnimation(AnimationState state, bool isLoop)
{
    if (state == m_CurrentState)
        return;
    Play(state, isLoop);
}

void AnimationStateView::Play(AnimationState state, bool isLoop)
{
    if (!AnimationsContainer)
        return;
    std::vector<const engine::Sprite*> sprites;
    float deltaTime = 0.0f;
    AnimationsContainer->GetAnimationData(state, sprites, deltaTime);
    // Leaves before anything is stopped, so the running sequence and the current state stay as
    // they were.
    if (sprites.empty())
        return;
    Source.request_stop();
    Source = std::stop_source();
    m_CurrentState = state;
    m_Sequence = Sequence(std::move(sprites), deltaTime, isLoop, Cancellation{Source.get_token()});
}

engine::async::Task<void> AnimationStateView::Sequence(std::vector<const engine::Sprite*> sprites, float deltaTime, bool isLoop,
                                                       Cancellation cancellation)
{
    // Rounded to whole milliseconds: 1 s over 3 sprites waits 0.333 s, and anything under half a
    // millisecond becomes 0.
    const double wait = std::round(static_cast<double>(deltaTime) * 1000.0) / 1000.0;
    do {
        for (const engine::Sprite* sprite : sprites) {
            engine::SpriteRenderer* view = View.Get(Owner(), true);
            if (!view)
                co_return;
            view->SetSprite(sprite);
            // A frame time that rounds to 0 ms would loop without ever giving the frame away: it waits a
            // frame per sprite instead.
            if (wait > 0.0)
                co_await engine::async::Delay(wait);
            else
                co_await engine::async::Yield{};
            // Checked straight after the wait, so a replaced sequence cannot set another sprite
            // over the new one's.
            if (cancellation.token.stop_requested())
                co_return;
        }
    } while (isLoop);
    SetAnimation(AnimationState::Idle, true);
}

} // namespace durnhold
