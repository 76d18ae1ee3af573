/*
 * Flips between pages by sliding one target horizontally. A button press goes through ChangePage,
 * which records the old and new page, to StartMove, which raises isMoving, launches the Slide
 * coroutine and shows the new page. Slide lowers the flag when the movement is over and then hides
 * the old page. Presses that arrive while isMoving is set are dropped.
 */
#include "game/screens/hud/PagesUI.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/AdvancedAudioManager.h"

namespace durnhold {

void PagesUI::OnStarted()
{
    if (engine::ui::Button* next = NextButton.Get(Owner()))
        m_Next = next->OnClick.AddScoped([this] { NextPage(); });
    if (engine::ui::Button* previous = PreviousButton.Get(Owner()))
        m_Previous = previous->OnClick.AddScoped([this] { PreviousPage(); });
    // Slide measures each page's offset from this position, so it counts as the place of page 0.
    if (engine::ui::RectTransform* target = Target.Get(Owner()))
        startPosition = target->AnchoredPosition;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i)
        ShowPage(i, i == currentPage);
}

void PagesUI::OnDestroyed()
{
    m_Next.Disconnect();
    m_Previous.Disconnect();
}

void PagesUI::ShowPage(int page, bool state)
{
    if (page < 0 || page >= static_cast<int>(pages.size()))
        return;
    if (engine::SceneObject* o = ResolvePath(Owner(), pages[static_cast<size_t>(page)]))
        o->SetActive(state);
}

void PagesUI::NextPage()
{
    if (!isMoving && currentPage < static_cast<int>(pages.size()) - 1)
        ChangePage(currentPage + 1);
}

void PagesUI::PreviousPage()
{
    if (!isMoving && currentPage > 0)
        ChangePage(currentPage - 1);
}

void PagesUI::ChangePage(int page)
{
    lastPage = currentPage;
    currentPage = page;
    // With 3 pages last is 2: arriving at page 2 disables next, arriving at page 0 disables
    // previous.
    const int last = static_cast<int>(pages.size()) - 1;
    if (engine::ui::Button* next = NextButton.Get(Owner()))
        next->SetInteractable(currentPage < last);
    if (engine::ui::Button* previous = PreviousButton.Get(Owner()))
        previous->SetInteractable(currentPage > 0);
    StartMove();
}

void PagesUI::StartMove()
{
    AdvancedAudioManager::PlayButtonUI(true);
    engine::ui::PersistentCall::InvokeAll(OnStartMove, Owner(), "OnStartMove");
    isMoving = true;
    engine::async::Scheduler::Main().StopAll(*this);
    m_Slide = engine::async::Scheduler::Main().Start(*this, Slide());
    ShowPage(currentPage, true);
}

engine::async::Routine PagesUI::Slide()
{
    // With a start x of 0 and a shift of 800, page 2 lies at -1600.
    const float target = startPosition.x - shift * static_cast<float>(currentPage);
    // t reaches 1 after about 1 / Speed seconds; a Speed of zero or less skips the loop and leaves
    // only the final step.
    for (float t = 0.0f; t < 1.0f && Speed > 0.0f; t += engine::Time::DeltaTime() * Speed) {
        if (engine::ui::RectTransform* r = Target.Get(Owner())) {
            const float x = r->AnchoredPosition.x;
            // Eases from the current x, so steps compound: with 100 left, two curve values of 0.5
            // leave 50, then 25.
            r->AnchoredPosition.x = x + (target - x) * MoveCurve.Evaluate(t);
        }
        co_await engine::async::NextFrame{};
    }
    if (engine::ui::RectTransform* r = Target.Get(Owner())) {
        const float x = r->AnchoredPosition.x;
        r->AnchoredPosition.x = x + (target - x) * MoveCurve.Evaluate(1.0f);
    }
    isMoving = false;
    engine::ui::PersistentCall::InvokeAll(OnEndMove, Owner(), "OnEndMove");
    ShowPage(lastPage, false);
}

} // namespace durnhold
