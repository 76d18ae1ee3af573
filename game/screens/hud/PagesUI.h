#pragma once
// A page flipper: the next and previous buttons slide the target by one page width along a curve (scaled
// time), showing the new page at the start and hiding the one left at the end. A press that would change no
// page does nothing.
#include <string>
#include <vector>

#include "engine/assets/Describable.h"
#include "engine/assets/FieldReader.h"
#include "engine/async/Routine.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/render/AnimationCurve.h"
#include "engine/ui/PersistentCall.h"
#include "game/screens/ScreenRefs.h"

namespace engine::ui {
class Button;
class RectTransform;
} // namespace engine::ui

namespace durnhold {

class PagesUI final : public engine::Component, public engine::assets::Describable {
public:
    DURN_DESCRIBABLE(PagesUI)

    std::vector<std::string> pages; // paths of the page objects
    PathRef<engine::ui::RectTransform> Target;
    engine::AnimationCurve MoveCurve;
    float Speed = 1.0f;
    float shift = 0.0f; // page width
    PathRef<engine::ui::Button> NextButton, PreviousButton;
    std::vector<engine::ui::PersistentCall> OnStartMove, OnEndMove;
    int currentPage = 0;

    bool IsMoving() const { return isMoving; }
    int LastPage() const { return lastPage; }
    void NextPage();
    void PreviousPage();

    template <class V>
    void Describe(V& v)
    {
        v("pages", pages);
        v("Target", Target.Path);
        v("MoveCurve", MoveCurve);
        v("Speed", Speed);
        v("shift", shift);
        v("NextButton", NextButton.Path);
        v("PreviousButton", PreviousButton.Path);
        v("OnStartMove", OnStartMove);
        v("OnEndMove", OnEndMove);
        v("currentPage", currentPage);
    }

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ChangePage(int page);
    void ShowPage(int page, bool state);
    void StartMove();
    engine::async::Routine Slide();

    int lastPage = 0;
    bool isMoving = false;
    engine::Vec2 startPosition;
    engine::async::RoutineHandle m_Slide;
    engine::ScopedConnection m_Next, m_Previous;
};

} // namespace durnhold
