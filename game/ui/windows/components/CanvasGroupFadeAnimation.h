#pragma once
// A window's show and hide animation by fading a canvas group (the one a path names, else the one on its own
// object) over about 1 / FadeSpeed s of unscaled time. Inverse windows are shown at alpha 0. Without a group,
// or with a fade speed of 0 or less, a close ends at once; a component destroyed during a fade never ends
// its close.
#include <functional>
#include <stop_token>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "game/ui/windows/IWindowAnimation.h"

namespace engine::ui {
class CanvasGroup;
}

namespace durnhold {

class CanvasGroupFadeAnimation final : public engine::Component, public engine::assets::Describable, public IWindowAnimation {
public:
    DURN_DESCRIBABLE(CanvasGroupFadeAnimation)

    std::string CanvasGroup;        // path from this object; empty: the group on this object
    float AwaitedBeforeOpen = 0.0f; // s of real time before the show fade
    float FadeSpeed = 1.0f;         // fade progress per s of unscaled time
    bool IsInverse = false;         // shown means alpha 0
    bool IsOnOpenOnly = false;      // no fade when closing

    void OnOpen() override;
    void OnClose(std::function<void()> endAnimationCallback) override;

    template <class V>
    void Describe(V& v)
    {
        v("CanvasGroup", CanvasGroup);
        v("AwaitedBeforeOpen", AwaitedBeforeOpen);
        v("FadeSpeed", FadeSpeed);
        v("IsInverse", IsInverse);
        v("IsOnOpenOnly", IsOnOpenOnly);
    }

protected:
    void OnDestroyed() override;

private:
    engine::ui::CanvasGroup* Group();
    void Switch(bool on);
    engine::async::Routine Fade(float start, float end);
    engine::async::Routine Show();
    engine::async::Routine Hide(std::function<void()> callback);

    std::stop_source TokenSource;
    engine::async::RoutineHandle m_Showing;
};

} // namespace durnhold
