/*
 * Runs the credits in stages driven by OnUpdate: one skipped frame, the fade, the roll, then
 * GoToMainMenu. OnEnabled resets the state and makes the line copies; OnUpdate moves the first
 * line and hangs the others below it. m_IsCompleted stops the updates until the next showing.
 * OnDisabled drops only the input subscriptions, so the copies stay until OnEnabled clears them.
 */
#include "game/screens/windows/CreditsWindow.h"

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/scenes/LoadSceneEntity.h"
#include "game/input/interfaces/INavigationInput.h"
#include "game/ui/localization/LocalizedCanvasText.h"
#include "game/ui/windows/WindowAsset.h"
#include "game/ui/windows/WindowsAggregator.h"

namespace durnhold {

void CreditsWindow::Inject(INavigationInput* navigationInput, LoadSceneEntity* loadScene)
{
    NavigationInput = navigationInput;
    LoadScene = loadScene;
}

// Room being open is what marks the menu; without a Room the credits count as the end of the game
// and finish by loading a scene.
bool CreditsWindow::IsMenuCredits() const { return Room && WindowsAggregator::IsWindowOpened(*Room); }

engine::ui::RectTransform* CreditsWindow::Line(size_t index) const
{
    return index < CurrentCredits.size() ? CurrentCredits[index].Get() : nullptr;
}

void CreditsWindow::ClearLines()
{
    for (const auto& line : CurrentCredits)
        if (engine::ui::RectTransform* r = line.Get())
            r->Owner().OwnerScene().Destroy(r->Owner());
    CurrentCredits.clear();
}

void CreditsWindow::OnEnabled()
{
    if (NavigationInput) {
        m_Confirm = NavigationInput->OnConfirm().AddScoped([this] { GoToMainMenu(); });
        m_Cancel = NavigationInput->OnCancel().AddScoped([this] { GoToMainMenu(); });
        m_Start = NavigationInput->OnStart().AddScoped([this] { GoToMainMenu(); });
    }
    // Every showing starts afresh: the lines of an earlier showing go and the fade starts again.
    ClearLines();
    m_T = 0.0f;
    m_IsCompleted = false;
    skipFirstFrame = true;
    m_Keys.Prime();
    if (engine::SceneObject* background = Background.Get(Owner()))
        background->SetActive(IsMenuCredits());
    // An empty path puts the lines under the window itself. A path that finds nothing leaves no
    // parent, so no lines are made and the credits end right after the fade.
    engine::SceneObject* parent = LinesParent.Path.empty() ? &Owner() : LinesParent.Get(Owner());
    if (TextRef && parent) {
        for (const std::string& term : Texts) {
            engine::SceneObject& copy = engine::templates::Instantiate(*TextRef, Owner().OwnerScene(), parent);
            if (LocalizedCanvasText* text = copy.GetComponent<LocalizedCanvasText>())
                text->SetId(term);
            copy.SetActive(true);
            if (engine::ui::RectTransform* r = copy.GetComponent<engine::ui::RectTransform>()) {
                // Every copy starts at its anchor; the spacing is worked out in OnUpdate once the
                // roll moves.
                r->AnchoredPosition = {0.0f, 0.0f};
                CurrentCredits.emplace_back(r);
            }
        }
    }
    if (engine::ui::Graphic* fade = BackgroundFadeGraphic.Get(Owner())) {
        // Keeps the graphic's own colour and drives only its alpha, starting from transparent.
        BackgroundColor = fade->color;
        BackgroundColor.a = 0.0f;
        fade->color = BackgroundColor;
    }
}

void CreditsWindow::OnDisabled()
{
    m_Confirm.Disconnect();
    m_Cancel.Disconnect();
    m_Start.Disconnect();
}

void CreditsWindow::OnUpdate()
{
    // Polled ahead of the early returns, so the key state is read on every update. A key press
    // during the fade is not acted on, while a navigation press ends the credits at any stage
    // through its own subscription.
    const bool keyDown = m_Keys.Poll();
    if (m_IsCompleted)
        return;
    if (skipFirstFrame) {
        skipFirstFrame = false;
        return;
    }
    if (engine::ui::Graphic* fade = BackgroundFadeGraphic.Get(Owner()); fade && m_T < 1.0f) {
        // With FadeSecondsTime 2 and a frame of 0.5 seconds, m_T grows by 0.25. A time of zero or
        // less finishes the fade in one step. m_T may pass 1, hence the clamp for the alpha.
        // Without a graphic this stage is skipped.
        m_T += FadeSecondsTime > 0.0f ? engine::Time::UnscaledDeltaTime() / FadeSecondsTime : 1.0f;
        BackgroundColor.a = EndFadeValue * engine::Clamp01(m_T);
        fade->color = BackgroundColor;
        return;
    }
    // Nothing to roll: the credits end at once.
    engine::ui::RectTransform* last = CurrentCredits.empty() ? nullptr : CurrentCredits.back().Get();
    // y minus height is the lower edge of the last line: at y 1130 with height 40 it is 1090,
    // which is past a screen 1080 high, so the roll is over.
    if (keyDown || !last || last->AnchoredPosition.y - last->SizeDelta.y > static_cast<float>(engine::Screen::Height())) {
        GoToMainMenu();
        return;
    }
    if (engine::ui::RectTransform* first = CurrentCredits.front().Get())
        first->AnchoredPosition.y += Speed * engine::Time::UnscaledDeltaTime();
    // Goes from the top down, as each line is placed from the one before it, already moved this
    // frame. A previous line at y 100 with height 40 and an Offset of 20 puts this one at y 40.
    for (size_t i = 1; i < CurrentCredits.size(); ++i) {
        engine::ui::RectTransform* previous = CurrentCredits[i - 1].Get();
        engine::ui::RectTransform* line = CurrentCredits[i].Get();
        if (previous && line)
            line->AnchoredPosition.y = previous->AnchoredPosition.y - previous->SizeDelta.y - Offset;
    }
}

void CreditsWindow::GoToMainMenu()
{
    // Set before closing or loading, so OnUpdate does not roll on or ask again while either is
    // under way.
    m_IsCompleted = true;
    skipFirstFrame = true;
    if (IsMenuCredits()) {
        if (Current)
            WindowsAggregator::CloseWindow(Current->ID());
        return;
    }
    if (LoadScene)
        LoadScene->LoadSceneAsync(MenuSceneName, false);
}

} // namespace durnhold
