#pragma once
// A group that scrolls a scroll view by stick at a steady speed of real time, also while the game is paused,
// and can wrap round from one end to the other (a carousel). Reached through ChangeSelectedOrScroll.
#include <string>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/gamepad/GamepadSelectableGroup.h"

namespace durnhold {

class GamepadSelectableGroup_ScrollRect final : public GamepadSelectableGroup {
public:
    DURN_DESCRIBABLE(GamepadSelectableGroup_ScrollRect)

    float scrolledPixelPerSecond = 500.0f; // canvas units per second of real time
    std::string scrolledRectable;          // path to the scroll view's object
    bool IsCorousel = false;
    bool setToTopWhenOpened = false;

    engine::ui::ScrollRect* ScrolledRect() const;
    bool Scroll(engine::Vec2 direction) override;
    void SetScrollRect(engine::ui::ScrollRect* addedScrollRect) { m_Scroll = addedScrollRect; }
    void RemoveScrollRect(engine::ui::ScrollRect* removedScrollRect);
    void SelectNextVisible();

    template <class V>
    void Describe(V& v)
    {
        DescribeGroup(v);
        v("scrolledPixelPerSecond", scrolledPixelPerSecond);
        v("scrolledRectable", scrolledRectable);
        v("IsCorousel", IsCorousel);
        v("setToTopWhenOpened", setToTopWhenOpened);
    }

protected:
    void OnEnabled() override;

private:
    engine::async::Routine ToTopAtEndOfFrame();

    engine::Ref<engine::ui::ScrollRect> m_Scroll;
    bool m_Resolved = false;
};

} // namespace durnhold
