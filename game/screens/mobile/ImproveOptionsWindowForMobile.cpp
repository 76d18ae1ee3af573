/*
 * Finds an options window and edits its widgets in place, going from Execute to Apply. Apply
 * gathers the sliders and buttons under the window once, drops those whose objects are already
 * destroyed, and uses the same lists for padding and sizes. The close and accept buttons are
 * multiplied from their current size, so a second Apply on the same window would enlarge them
 * again; the padding, title height and scales are set outright and stay the same.
 */
#include "game/screens/mobile/ImproveOptionsWindowForMobile.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/screens/settings/OptionsWindow.h"
#include "game/ui/animation/ButtonColorAnimationBehaviour.h"
#include "game/ui/windows/components/CloseWindowButton.h"

namespace durnhold {
namespace {
void Pad(engine::SceneObject* o)
{
    // Null is accepted because callers pass the result of FindChild straight in.
    if (!o)
        return;
    if (auto* image = o->GetComponent<engine::ui::Image>()) {
        const float p = ImproveOptionsWindowForMobile::RaycastPadding;
        // Negative padding pushes the hit area outwards: with -10 on every side, a 20 by 20 image
        // takes taps over 40 by 40.
        image->RaycastPadding = {p, p, p, p};
    }
}

engine::SceneObject* HandleOf(engine::ui::Slider& slider) { return slider.Owner().FindChild("Handle"); }

// Objects on their way out (the menu's exit button) are passed over.
template <class T>
void Live(std::vector<T*>& list)
{
    // remove_if moves the survivors forward in their old order and erase cuts off the tail, so
    // front() is still the first live entry.
    list.erase(std::remove_if(list.begin(), list.end(), [](T* c) { return c->Owner().IsDestroyed(); }), list.end());
}

void ScaleSize(engine::SceneObject& o, float by)
{
    // Changes the size and not the local scale, so children are not magnified with it; a factor of
    // 1.5 turns 40 by 40 into 60 by 60.
    if (auto* rect = o.GetComponent<engine::ui::RectTransform>())
        rect->SizeDelta = {rect->SizeDelta.x * by, rect->SizeDelta.y * by};
}
} // namespace

void ImproveOptionsWindowForMobile::Execute(engine::SceneManager* scenes, OptionsWindow* fallback)
{
    OptionsWindow* window = scenes ? scenes->FindFirstActive<OptionsWindow>() : nullptr;
    // The fallback also serves when there is a scene list but no active options window in it.
    if (!window)
        window = fallback;
    if (window)
        Apply(*window);
}

void ImproveOptionsWindowForMobile::Apply(OptionsWindow& window)
{
    engine::SceneObject& root = window.Owner();
    std::vector<engine::ui::Slider*> sliders;
    std::vector<engine::ui::Button*> buttons;
    root.GetComponentsInChildren(sliders);
    root.GetComponentsInChildren(buttons);
    Live(sliders);
    Live(buttons);

    // 1. Larger hit areas.
    for (engine::ui::Slider* slider : sliders) {
        Pad(HandleOf(*slider));
        Pad(slider->Owner().FindChild("Background"));
    }
    for (engine::ui::Button* button : buttons)
        Pad(&button->Owner());

    // 2. No selection frames, except on the buttons that close the window.
    std::vector<ButtonColorAnimationBehaviour*> frames;
    root.GetComponentsInChildren(frames);
    for (ButtonColorAnimationBehaviour* frame : frames)
        if (!frame->Owner().GetComponent<CloseWindowButton>())
            frame->SetEnabled(false);

    // 3. Sizes.
    std::vector<engine::ui::Label*> labels;
    root.GetComponentsInChildren(labels);
    for (engine::ui::Label* label : labels)
        if (label->Owner().Name() == "Title")
            if (auto* rect = label->Owner().GetComponent<engine::ui::RectTransform>())
                rect->AnchoredPosition.y = TitleY;
    for (engine::ui::Slider* slider : sliders)
        if (engine::SceneObject* handle = HandleOf(*slider))
            handle->SetLocalScale({HandleScale, HandleScale});
    std::vector<CloseWindowButton*> closers;
    root.GetComponentsInChildren(closers);
    Live(closers);
    if (!closers.empty())
        ScaleSize(closers.front()->Owner(), CloseButtonSize);
    for (engine::ui::Button* button : buttons) {
        engine::SceneObject& o = button->Owner();
        auto* rect = o.GetComponent<engine::ui::RectTransform>();
        if (o.Name() == "NextResolutionButton" && rect) {
            // Scaling works about the pivot, so with the pivot on its left edge this arrow grows
            // to the right only; the previous arrow, with its pivot on the right edge, grows to
            // the left.
            rect->Pivot = {0.0f, 0.5f};
            o.SetLocalScale({ResolutionArrowScale, ResolutionArrowScale});
        } else if (o.Name() == "PrevResolutionButton" && rect) {
            rect->Pivot = {1.0f, 0.5f};
            o.SetLocalScale({ResolutionArrowScale, ResolutionArrowScale});
        } else if (o.Name() == "Accept Button") {
            ScaleSize(o, AcceptButtonSize);
        }
    }
}

} // namespace durnhold
