#pragma once
// Plays its sprites once on a sprite renderer, forwards or backwards, over Duration seconds of real time,
// then calls back. A new request cancels the running one at once, without its callback.
#include <functional>
#include <stop_token>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/screens/ScreenRefs.h"

namespace engine {
class SpriteRenderer;
}

namespace durnhold {

class StateSpritesAnimation final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(StateSpritesAnimation)

    PathRef<engine::SpriteRenderer> View; // empty: the renderer on its own object
    std::vector<const engine::Sprite*> Sprites;
    float Duration = 0.5f; // s for the whole sequence

    void StartAnimation(bool isInvert, std::function<void()> onAnimationEndCallback);

    template <class V>
    void Describe(V& v)
    {
        v("View", View.Path);
        v("Sprites", Sprites);
        v("Duration", Duration);
    }

protected:
    void OnDestroyed() override { Source.request_stop(); }

private:
    engine::async::Task<void> Sequence(std::stop_token token, std::vector<const engine::Sprite*> sprites,
                                       std::function<void()> callback);

    std::stop_source Source;
    engine::async::Task<void> m_Sequence;
};

} // namespace durnhold
