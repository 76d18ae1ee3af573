#pragma once
// Plays a sprite list per animation state on a sprite renderer, on real time (it keeps running while the game
// is paused): looping, or once and then Idle in a loop. A request for the state already playing, or for a
// state without sprites, is ignored. It starts with Idle in a loop.
#include <stop_token>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/screens/ScreenRefs.h"
#include "game/screens/sprites/AnimationStateModel.h"

namespace engine {
class SpriteRenderer;
}

namespace durnhold {

class AnimationStateView final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(AnimationStateView)

    const AnimationStateModel* AnimationsContainer = nullptr;
    PathRef<engine::SpriteRenderer> View; // empty: the renderer on its own object

    AnimationState CurrentState() const { return m_CurrentState; }
    void SetAnimation(AnimationState state, bool isLoop);

    template <class V>
    void Describe(V& v)
    {
        v("AnimationsContainer", AnimationsContainer);
        v("View", View.Path);
    }

protected:
    void OnStarted() override;
    void OnDestroyed() override { Source.request_stop(); }

private:
    // The sequence's cancellation, held apart from the task so a request does not cut the running wait short.
    struct Cancellation {
        std::stop_token token;
    };
    engine::async::Task<void> Sequence(std::vector<const engine::Sprite*> sprites, float deltaTime, bool isLoop,
                                       Cancellation cancellation);
    void Play(AnimationState state, bool isLoop);

    std::stop_source Source;
    AnimationState m_CurrentState = AnimationState::Idle;
    engine::async::Task<void> m_Sequence;
};

} // namespace durnhold
