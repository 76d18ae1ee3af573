/*
 * Turns a two-button popup into an awaitable bool. Init opens a request by creating m_Source and
 * starting Countdown; the buttons, the timeout, disabling and destruction all end in Answer, which
 * moves m_Source out so that later calls find nothing to complete. A non-null m_Source therefore
 * means that a request is waiting.
 */
#include "game/screens/settings/ApplyGraphicsPopup.h"

#include <fmt/format.h>

#include "engine/async/Yield.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/audio/AdvancedAudioManager.h"
#include "game/screens/ScreenRefs.h"
#include "game/ui/localization/LocalizedCanvasText.h"

namespace durnhold {

void ApplyGraphicsPopup::OnCreated()
{
    if (auto* apply = ResolveComponent<engine::ui::Button>(Owner(), ApplyButton))
        m_Apply = apply->OnClick.AddScoped([this] { SetResultAndQuit(true); });
    if (auto* decline = ResolveComponent<engine::ui::Button>(Owner(), DeclineButton))
        m_Decline = decline->OnClick.AddScoped([this] { SetResultAndQuit(false); });
}

void ApplyGraphicsPopup::OnDestroyed()
{
    m_Apply.Disconnect();
    m_Decline.Disconnect();
    m_Countdown.request_stop();
    Answer(false);
}

void ApplyGraphicsPopup::OnDisabled()
{
    // Whatever hides it while it waits (the window closing): the apply must end, so the answer is revert.
    m_Countdown.request_stop();
    Answer(false);
}

engine::async::Task<bool> ApplyGraphicsPopup::Init(float secondsDelay)
{
    // A request still open is answered with revert first, so its waiter isn't left hanging when
    // m_Source is replaced.
    Answer(false);
    m_Countdown.request_stop();
    // A stop source can't be rearmed once stopped, so each countdown gets its own.
    m_Countdown = std::stop_source();
    m_Source = std::make_unique<engine::async::TaskCompletionSource<bool>>();
    // Taken before Countdown starts: with a delay of zero or less the loop is skipped and Answer
    // moves m_Source away.
    engine::async::Task<bool> answer = m_Source->GetTask();
    Owner().SetActive(true);
    Countdown(secondsDelay, m_Countdown.get_token()).Forget();
    return answer;
}

std::string ApplyGraphicsPopup::SetSecondsInText(float seconds, const std::string* text)
{
    if (!text)
        return {};
    std::string rest;
    rest.reserve(text->size());
    for (char c : *text)
        if (c != '#')
            rest += c;
    return fmt::format("{}", seconds) + rest;
}

void ApplyGraphicsPopup::WriteTimer(float seconds)
{
    auto* timer = ResolveComponent<LocalizedCanvasText>(Owner(), TimerText);
    if (!timer)
        return;
    const std::string secondsText = TimerSecString.GetTranslation();
    LocalizedBehaviour::Localize(timer->LocalizeTarget(), timer->GetTranslation() + " " + SetSecondsInText(seconds, &secondsText));
}

engine::async::Task<void> ApplyGraphicsPopup::Countdown(float seconds, std::stop_token token)
{
    // Starting from 2.5 it shows 2.5, 1.5 and 0.5, and so ends after three waits.
    while (seconds > 0.0f) {
        WriteTimer(seconds);
        co_await engine::async::Delay(1.0, token);
        seconds -= 1.0f;
    }
    Answer(false);
    Hide();
}

bool ApplyGraphicsPopup::Answer(bool result)
{
    if (!m_Source)
        return false;
    // The source goes before its waiter runs on: the answer may start the next request at once.
    std::unique_ptr<engine::async::TaskCompletionSource<bool>> source = std::move(m_Source);
    source->SetResult(result);
    return true;
}

void ApplyGraphicsPopup::Hide()
{
    if (!Owner().IsDestroyed())
        Owner().SetActive(false);
}

void ApplyGraphicsPopup::SetResultAndQuit(bool result)
{
    AdvancedAudioManager::PlayButtonUI(true);
    // Answered before Hide: hiding disables the popup, and OnDisabled would otherwise answer false
    // and turn an apply into a revert.
    Answer(result);
    m_Countdown.request_stop();
    Hide();
}

} // namespace durnhold
