#pragma once
// A window's hide animation by an animator (the one a path names, else the one on its own object): a close
// sets the animator's bool or trigger and ends when a state with the hide tag is left. The end callback is
// cleared before it is called, so a close ends once however often such a state is left; without an animator
// a close ends at once. The show animation is whatever the animator plays when the window is activated.
#include <functional>
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/audio/AudioClipContext.h"
#include "game/ui/windows/IWindowAnimation.h"

namespace engine {
class Animator;
struct AnimatorStateInfo;
} // namespace engine

namespace durnhold {

class WindowAnimatorAnimation final : public engine::Component, public engine::assets::Describable, public IWindowAnimation {
public:
    DURN_DESCRIBABLE(WindowAnimatorAnimation)

    std::string Animator; // path from this object; empty: the animator on this object
    std::string Tag;      // the tag of the hide state whose exit ends a close
    std::string Key;      // the animator parameter a close sets
    bool IsBool = false;  // Key is a bool (set to BoolValue), else a trigger
    bool BoolValue = false;
    AudioClipContext OptionalAudioOnStart;
    AudioClipContext OptionalAudioOnEnd;

    void OnOpen() override {}
    void OnClose(std::function<void()> endAnimationCallback) override;
    void OnAnimatorExitState(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo);

    template <class V>
    void Describe(V& v)
    {
        v("Animator", Animator);
        v("Tag", Tag);
        v("Key", Key);
        v("IsBool", IsBool);
        v("BoolValue", BoolValue);
        v("OptionalAudioOnStart", OptionalAudioOnStart);
        v("OptionalAudioOnEnd", OptionalAudioOnEnd);
    }

protected:
    void OnCreated() override;

private:
    engine::Animator* FindAnimator();

    std::function<void()> OnEndAnimationCallback;
    engine::Ref<engine::Animator> m_Animator;
    engine::ScopedConnection m_Exit;
};

} // namespace durnhold
